// The row of buttons over a selected item, and what the buttons of the item menu do.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/ui/build.h"
#include "world/house/house_scene_layer.h"
#include "world/map/map_geometry.h"
#include "world/map/tap_rule.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

// Measured from the corner of the item's tile, and the same for the item, move and buy menus.
constexpr float menuHeight = 110;

bool isPractising(const HouseItem& item) {
    return item.interaction && item.interaction->status == InteractionStatus::running;
}

// A practice that was chosen but hasn't begun may be chosen again. One that is running or waiting
// to be collected blocks a new one.
bool canStartPractice(const HouseItem& item) {
    return item.hasInteractions &&
           (!item.interaction || item.interaction->status == InteractionStatus::chosen);
}

/// A door or window takes up the half of its tile that touches the room.
float sideShift(const HouseItem& item) {
    if (!item.isWindowLike)
        return 0;
    return item.direction == 0 ? 20 : -20;
}

// The smallest rectangle that holds both: {0, 0, 10, 10} and {5, 5, 10, 10} give {0, 0, 15, 15}.
Rect around(const Rect& one, const Rect& other) {
    const Point low{std::min(one.x, other.x), std::min(one.y, other.y)};
    return {low.x, low.y, std::max(one.x + one.width, other.x + other.width) - low.x,
            std::max(one.y + one.height, other.y + other.height) - low.y};
}

} // namespace

void TileMapLayer::showItemMenuForTileCoord(Tile tile, HouseItem* item) {
    // Rubbish never gets a menu, and it is picked up before the tutorial is asked whether a menu
    // may open.
    if (item->isRubbish())
        return house().pickUpRubbishAtCoord(tile);
    if (!tutorialAllowsItemMenu(house().tutorialStage(), *item))
        return;

    core().playSFX(Sfx::click);
    select(item, tile, ItemMenuState::open);
    item->update();
    // The tapped item may itself be the upper one, hence the comparison. Otherwise what stands on
    // it becomes the companion, whose position moveTickButtonPressed saves along with the item's.
    // This must follow select(), which clears the companion.
    if (HouseItem* upper = house().getUpperItemAtTileCoord(tile); upper != item && !upper->isBlank()) {
        companionItem_ = upper;
        upper->update();
    }
    house().hideMenuHUD();
    makeItemMenu();

    if (isTutorialBox(*item))
        house().completeTutorialStage(TutorialStage::openBoxMenu);
    if (isTutorialMicrophone(*item))
        house().completeTutorialStage(TutorialStage::openMicrophoneMenu);
}

// The selection

void TileMapLayer::select(HouseItem* item, Tile tile, ItemMenuState state) {
    // The fields are set before drawAllItems, which compares each item with selectedItem_ to
    // decide which one to draw faded.
    selectedItem_ = item;
    companionItem_ = nullptr;
    itemTile_ = tile;
    itemMenuState_ = state;
    drawAllItems();
    hideInteractionBubbles();
}

// Gives the item back so that callers can go on using it once selectedItem_ is empty. itemTile_ is
// left alone, because the sell and buy handlers read it after this call.
Ref<HouseItem> TileMapLayer::endSelection() {
    discard(menu_);
    // The label goes with the menu. Left set, it would let the next tick try to update a bar that
    // is no longer there.
    practiceLabel_ = nullptr;
    companionItem_ = nullptr;
    itemMenuState_ = ItemMenuState::none;
    // Emptied before the redraw, or the item would be drawn faded again.
    Ref<HouseItem> item = std::exchange(selectedItem_, {});
    drawAllItems();
    return item;
}

Ref<HouseItem> TileMapLayer::closeItemMenu() {
    Ref<HouseItem> item = endSelection();
    house().bubblesOn();
    house().showMenuHUD();
    return item;
}

void TileMapLayer::resetItemMenuState() {
    // The state can outlast the selection: itemSellButtonPressed sets it to open with nothing
    // selected. With an item selected the state belongs to its menu and is kept.
    if (!selectedItem_)
        itemMenuState_ = ItemMenuState::none;
}

// An unfinished purchase or move has to be undone, not merely closed, so the state picks the way
// out.
void TileMapLayer::abandonItemMenu() {
    if (!selectedItem_)
        resetItemMenuState();
    else if (itemMenuState_ == ItemMenuState::placing)
        cancelPlacement();
    else if (itemMenuState_ == ItemMenuState::moving)
        cancelMove();
    else
        closeItemMenu();
}

// The menus

void TileMapLayer::startMenu() {
    discard(menu_);
    practiceLabel_ = nullptr;
    menu_ = tiledMap_->add(menuOf().depth(depth::menus));
    menu_->setTouchEnabled(active_);
}

void TileMapLayer::addMenuButton(const char* name, Handler handler) {
    menu_->add(button(format("interaction_button_%s.png", name), std::move(handler)));
    // Realigned after each button, so the row has its final layout by the time positionMenu
    // measures it.
    menu_->alignItemsHorizontally(-1);
}

// Adds the click to a handler. The cross of the buy menu doesn't use this, since its press may be
// refused and should then make no click.
Handler TileMapLayer::onPress(void (TileMapLayer::*handler)()) {
    return [this, handler] {
        core().playSFX(Sfx::click);
        (this->*handler)();
    };
}

void TileMapLayer::positionMenu() {
    const Point corner = tileCoordToTileCorner(itemTile_);
    const float offset = itemMenuState_ == ItemMenuState::placing ? 32 : 40;
    menu_->setPosition(corner + Point(offset + sideShift(*selectedItem_), menuHeight));

    Rect area{corner.x, corner.y, tileSize.width, tileSize.height};
    // The children's boxes are in the menu's coordinates and the tile's in the map's, so each is
    // converted before it is joined on. The menu must already be in position, as the conversion
    // depends on it.
    for (const auto& item : menu_->children())
        area = around(area, menu_->nodeToParent().apply(item->boundingBox()));
    bringIntoView(area);
}

void TileMapLayer::makeItemMenu() {
    startMenu();
    addMenuButton("move", onPress(&TileMapLayer::itemMoveButtonPressed));
    // A running practice offers cancel and boost in place of interact and sell, so the item can't
    // be sold until the practice has ended.
    if (isPractising(*selectedItem_)) {
        addMenuButton("cancel", onPress(&TileMapLayer::itemCancelInteractionButtonPressed));
        addMenuButton("fastforward", onPress(&TileMapLayer::itemBoostButtonPressed));
    } else {
        if (canStartPractice(*selectedItem_))
            addMenuButton("interact", onPress(&TileMapLayer::itemInteractionButtonPressed));
        addMenuButton("sell", onPress(&TileMapLayer::itemSellButtonPressed));
    }
    addMenuButton("tick", onPress(&TileMapLayer::itemCloseButtonPressed));

    // Added after the last addMenuButton, since each of those calls realigns the menu's children
    // and would pull the bar into the row.
    if (isPractising(*selectedItem_)) {
        // Empty until the tick writes it.
        practiceLabel_ = label(Font::body, "").scale(0.5f).fit(172).anchor(0.5f, 0).at(90, -3);
        menu_->add(button("interaction_practice_background.png", {}).at(0, 33).with(practiceLabel_));
    }
    positionMenu();
}

void TileMapLayer::updatePracticeBar() {
    // The rebuild clears practiceLabel_ and makes no new one for a practice that isn't running, so
    // the tick doesn't come back here for this menu.
    if (!isPractising(*selectedItem_))
        return makeItemMenu(); // it has just finished: there is nothing left to cancel or to boost

    const Interaction& practice = *selectedItem_->interaction;
    logLine("Update bar %s", practiceLabel_->text());
    // A held practice isn't counting towards its end, so its name is shown without the time left.
    if (tutorialHoldsPractice(house().tutorialStage()))
        practiceLabel_->setText(practice.displayName);
    else
        practiceLabel_->setText(
            format("%s - %s", practice.displayName, AppCoreLayer::durationSecsToString(practice.timeLeft)));
}

// The item menu's buttons

void TileMapLayer::itemCloseButtonPressed() {
    closeItemMenu();
}

void TileMapLayer::itemInteractionButtonPressed() {
    // endSelection and not closeItemMenu, because the interaction HUD comes next and the menu HUD
    // and bubbles shouldn't return in between.
    house().choosingInteractionWithItem(endSelection());
    house().showInteractionHUDForItem();
}

void TileMapLayer::itemCancelInteractionButtonPressed() {
    const Ref<HouseItem> item = closeItemMenu();
    // In the tutorial the press still closes the menu, but the practice runs on and an alert
    // follows 0.2 seconds later.
    if (house().isInTutorial())
        return scheduleOnce(&TileMapLayer::showNoCancelTutorialAlert, 0.2f);
    house().server_setInteractionForItem(*item, true);
    item->endPractise();
    house().interactionCompleted();
}

void TileMapLayer::itemBoostButtonPressed() {
    // The argument is evaluated first, so the menu is closed and the selection cleared before the
    // boost begins.
    house().boostInteractionForItem(closeItemMenu());
}

void TileMapLayer::itemSellButtonPressed() {
    const Ref<HouseItem> item = closeItemMenu();
    if (house().isInTutorial())
        return scheduleOnce(&TileMapLayer::showNoSellTutorialAlert, 0.1f);
    // closeItemMenu has just set the state to none. Setting it to open keeps the map from counting
    // as idle, so no item hops and no new bubble appears meanwhile. resetItemMenuState releases
    // it.
    itemMenuState_ = ItemMenuState::open; // until the question is answered
    house().fsellItem(item, itemTile_);
}

void TileMapLayer::showNoCancelTutorialAlert() {
    notice("Tutorial_CantCancelAlert_Title", text("Tutorial_CantCancelAlert_Message"),
           AlertId::tutorialCancel);
}

void TileMapLayer::showNoSellTutorialAlert() {
    notice("Tutorial_CantSellAlert_Title", text("Tutorial_CantSellAlert_Message"), AlertId::tutorialSell);
}

} // namespace vantor
