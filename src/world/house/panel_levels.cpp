// Who answers the player. It follows from what is open alone: the pop-up on show, or else the front screen,
// or else the house. Whatever is covered is deactivated, and shielded from touches as well.
#include "engine/log.h"
#include "engine/scheduler.h"
#include "hud/home/menu_hud_layer.h"
#include "hud/home/status_hud_layer.h"
#include "hud/home/tutorial_hud_layer.h"
#include "world/house/house_scene_layer.h"
#include "world/map/tile_map_layer.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float secondsPutAside = 5;

enum class ScreenKind {
    tray, ///< slides up from the bottom, and leaves the status bar in use
    page,
    game, ///< a page that the back key and the background leave up, as a game or a recording is
};

void cover(OpenScreen& screen) {
    screen.slot.panel->setShielded(true);
    if (screen.state != OpenScreen::State::inFront)
        return;
    screen.state = OpenScreen::State::covered;
    screen.slot.panel->deactivate();
}

} // namespace

struct HouseSceneLayer::ScreenRow {
    ScreenId id;
    ScreenKind kind;
    void (HouseSceneLayer::*hide)();
    /// For a screen whose figures may have changed while it was covered. The others go on as they were.
    void (HouseSceneLayer::*showAfresh)() = nullptr;
};

const HouseSceneLayer::ScreenRow& HouseSceneLayer::rowOf(ScreenId id) {
    using enum ScreenKind;
    using Self = HouseSceneLayer;
    static constexpr ScreenRow rows[] = {
        {ScreenId::shop, tray, &Self::hideShopHUD, &Self::refreshShop},
        {ScreenId::wardrobe, tray, &Self::triggerLeaveWardrobe},
        {ScreenId::friends, page, &Self::hideFriendsHUD},
        {ScreenId::purchases, page, &Self::hideInAppHUD},
        {ScreenId::settings, page, &Self::hideSettingsHUD},
        {ScreenId::help, page, &Self::hideHelpHUD},
        {ScreenId::credits, page, &Self::hideCreditsHUD},
        {ScreenId::interactions, page, &Self::hideInteractionHUD, &Self::showInteractionHUDForItem},
        {ScreenId::posters, page, &Self::hidePosterHUD},
        {ScreenId::posterDesigner, page, &Self::hidePosterCreateHUD},
        {ScreenId::posterList, page, &Self::hidePosterViewHUD},
        {ScreenId::objectives, page, &Self::hideObjectiveHUD, &Self::showObjectiveHUD},
        {ScreenId::character, page, &Self::hideCharacterHUD, &Self::showCharacterHUD},
        {ScreenId::songHistory, page, &Self::hideSongHistoryHUD, &Self::showSongHistoryHUD},
        {ScreenId::songResult, game, &Self::hideSongResultHUD},
        {ScreenId::songChoice, page, &Self::hideSongChoiceHUD},
        {ScreenId::instrumentPick, page, &Self::hideInstrumentPickHUD, &Self::showInstrumentPickHUD},
        {ScreenId::news, page, &Self::hideNewsHUD},
        {ScreenId::screenshot, page, &Self::hideScreenshotHUD},
        {ScreenId::phone, page, &Self::hideVaroVozovSettingsHUD},
        {ScreenId::jamGame, game, &Self::hideJamGame},
    };
    return *std::ranges::find(rows, id, &ScreenRow::id);
}

// Level 0: the map, the status bar and the dock

bool HouseSceneLayer::isHouseCovered() const {
    return resting_ || shownPopUp_ ||
           (!screens_.empty() && rowOf(screens_.back().id).kind != ScreenKind::tray);
}

void HouseSceneLayer::shieldHouse(bool shielded) {
    for (Node* node : std::initializer_list<Node*>{tileMapLayer, statusHUD, tutorialHUD, modeDock_.panel}) {
        if (node)
            node->setShielded(shielded);
    }
}

void HouseSceneLayer::activateHUDLevel0() {
    if (isHouseCovered())
        return deactivateHUDLevel0();
    shieldHouse(false);

    const bool isTrayOut = !screens_.empty();
    isTrayOut ? tileMapLayer->deactivate() : tileMapLayer->activate();
    isTrayOut || placement_ ? statusHUD->setForShopOrStyle() : statusHUD->activate();
    updateDocks(); // last, since a mode's dock may want the map to wait
}

void HouseSceneLayer::deactivateHUDLevel0() {
    shieldHouse(true);
    tileMapLayer->deactivate();
    statusHUD->deactivate();
    menuHUD->deactivate();
    menuHUD->setVisible(false);
    if (modeDock_.panel)
        modeDock_.panel->deactivate();
}

// Level 1: the screens

bool HouseSceneLayer::isOpen(ScreenId id) const {
    return std::ranges::find(screens_, id, &OpenScreen::id) != screens_.end();
}

void HouseSceneLayer::activateHUDLevel1() {
    if (sweeping_)
        return;
    logLine("bool vals:");
    logLine("inHUDWardrobe:%d inHUDFriends:%d, inHUDInAppPurchases:%d inHUDSettings:%d",
            isOpen(ScreenId::wardrobe), isOpen(ScreenId::friends), isOpen(ScreenId::purchases),
            isOpen(ScreenId::settings));
    const bool isFrontFree = !screens_.empty() && !resting_ && !shownPopUp_;
    std::for_each(screens_.begin(), screens_.end() - (isFrontFree ? 1 : 0), cover);

    if (isFrontFree && screens_.back().state != OpenScreen::State::inFront) {
        OpenScreen& front = screens_.back();
        const auto showAfresh = rowOf(front.id).showAfresh;
        const bool wasCovered =
            std::exchange(front.state, OpenScreen::State::inFront) == OpenScreen::State::covered;
        front.slot.panel->setShielded(false);
        wasCovered&& showAfresh ? (this->*showAfresh)() : front.slot.panel->activate();
    }
    if (screens_.empty())
        logLine("zzzzzz Waking up star 10.2.1.1: activatehudlevel0");
    activateHUDLevel0();
}

void HouseSceneLayer::deactivateHUDLevel1AndHide(bool hide) {
    // An item's menu or a placement stays as it is, for the player to finish on the way back.
    if (hide && closeScreens(Sweep::sparingGames))
        hideLoading();
    std::ranges::for_each(screens_, cover);
    deactivateHUDLevel0();
}

void HouseSceneLayer::makeRoomForScreen(ScreenId id, Beneath beneath) {
    if (beneath == Beneath::closes)
        closeScreens(Sweep::sparingGames);
    dropScreen(id);
}

Panel* HouseSceneLayer::pushScreen(ScreenId id, PanelSlot slot) {
    Panel* panel = slot.panel;
    if (slot.setMember) {
        slot.setMember(panel);
        if (!panel->parent())
            addChild(panel, HouseZ::screens);
    }
    screens_.push_back({id, std::move(slot)});
    activateHUDLevel1();
    return panel;
}

void HouseSceneLayer::closeScreen(ScreenId id) {
    if (!isOpen(id))
        return;
    dropScreen(id);
    activateHUDLevel1();
}

void HouseSceneLayer::dropScreen(ScreenId id) {
    const auto found = std::ranges::find(screens_, id, &OpenScreen::id);
    if (found == screens_.end())
        return;
    PanelSlot slot = std::move(found->slot);
    screens_.erase(found);
    slot.release();
    if (id == ScreenId::friends)
        giveUpArrivingVisit();
}

/// Closes them front to back, each by its own operation, and activates nothing. False when none was open.
bool HouseSceneLayer::closeScreens(Sweep sweep) {
    const bool wasSweeping = std::exchange(sweeping_, true);
    bool closedAny = false;
    for (const OpenScreen& screen : std::vector(screens_.rbegin(), screens_.rend())) {
        const ScreenRow& row = rowOf(screen.id);
        if (!isOpen(screen.id) || (row.kind == ScreenKind::game && sweep == Sweep::sparingGames))
            continue;
        closedAny = true;
        screen.slot.panel->payOut();
        if (isOpen(screen.id))
            (this->*row.hide)();
    }
    sweeping_ = wasSweeping;
    return closedAny;
}

// Level 2: the pop-ups. One at most is on show; the others are pending, off the screen.

void HouseSceneLayer::activateHUDLevel2() {
    resting_ = false;
    if (!shownPopUp_ && !popUps_.next())
        logLine("zzzzzz Waking up star 10.2.1: activate hud level 1");
    presentNextPopUp();
}

void HouseSceneLayer::deactivateHUDLevel2() {
    resting_ = true;
    presentPopUp(std::nullopt);
}

Panel* HouseSceneLayer::queuePopUp(PopUpId id, PanelSlot slot) {
    Panel* panel = slot.panel;
    popUps_.add(id, std::move(slot));
    raisePopUp(id);
    return panel;
}

void HouseSceneLayer::raisePopUp(PopUpId id) {
    if (!resting_ && popUps_.oldest(id))
        presentPopUp(id);
}

void HouseSceneLayer::closePopUp(PopUpId id, bool toBackground) {
    if (toBackground)
        return putPopUpsAside();
    takePopUp(id);
    presentNextPopUp();
}

Ref<Panel> HouseSceneLayer::takePopUp(PopUpId id) {
    Ref<Panel> panel = popUps_.takeOldest(id);
    if (!panel)
        return panel;
    if (shownPopUp_ == id)
        shownPopUp_.reset();
    panel->deactivate();
    panel->removeFromParent();
    Scheduler::sharedScheduler().keepUntilEndOfFrame(panel); // a pending one may be closing itself
    return panel;
}

void HouseSceneLayer::presentPopUp(std::optional<PopUpId> id) {
    if (const auto before = std::exchange(shownPopUp_, id); before != id) {
        if (before) {
            popUps_.oldest(*before)->deactivate();
            // The jam reward is only put out of use: it stays on the screen until it is answered.
            if (*before != PopUpId::jam || id)
                popUps_.oldest(*before)->removeFromParent(false);
        }
        if (id) {
            if (!popUps_.oldest(*id)->parent())
                addChild(popUps_.oldest(*id), HouseZ::popUps);
            popUps_.oldest(*id)->activate();
        }
    }
    activateHUDLevel1();
}

void HouseSceneLayer::presentNextPopUp() {
    presentPopUp(shownPopUp_ || resting_ ? shownPopUp_ : popUps_.next());
}

/// The house answers for a while, and then they come back for what they owe. Left pending, they would come
/// back only when the game next returns from the background, and the jam reward would stand on the screen,
/// inactive, over a house that no longer answers.
void HouseSceneLayer::putPopUpsAside() {
    presentPopUp(std::nullopt);
    scheduleOnce(&HouseSceneLayer::recallPopUps, secondsPutAside);
}

void HouseSceneLayer::recallPopUps() {
    if (isOpen(ScreenId::jamGame))
        scheduleOnce(&HouseSceneLayer::recallPopUps, secondsPutAside);
    else if (popUps_.next())
        presentNextPopUp();
}

} // namespace vantor
