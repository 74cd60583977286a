/*
 * Brings the house to life, empties it, and answers the back key. createTileMap has to run before
 * the scene starts, stops or is cleared, since those steps use tileMapLayer unchecked. settleUp
 * and clearHouse both begin by giving up item work, but settleUp pays out the waiting pop-ups,
 * whereas clearHouse drops them unpaid and then resets the grids, storage and queues. The back key
 * works on the same screens and pop-ups, and asks about quitting only when it put nothing away.
 */
#include "world/house/house_scene_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/date.h"
#include "hud/home/tutorial_hud_layer.h"
#include "world/house/tutorial_stage.h"
#include "world/map/tile_map_layer.h"
#include "world/start/loading_layer.h"

#include <cmath>

namespace vantor {

HouseSceneLayer& house() {
    return static_cast<HouseSceneLayer&>(*core().house);
}

bool HouseScene::init() {
    layer_ = add(create<HouseSceneLayer>());
    return true;
}

bool HouseSceneLayer::init() {
    setKeypadEnabled(true);
    return true;
}

void HouseSceneLayer::createTileMap() {
    discard(tileMapLayer);
    tileMapLayer = add(build(create<TileMapLayer>()).z(HouseZ::map));
}

void HouseSceneLayer::startScene() {
    activateHUDLevel2();
    tileMapLayer->startAvatarReordering();
    startEngine();
}

void HouseSceneLayer::stopScene() {
    tileMapLayer->stopAvatarReordering();
    stopEngine();
}

// Letting go

bool HouseSceneLayer::isItemWorkUnderWay() const {
    return placement_ || tileMapLayer->itemMenuState() != ItemMenuState::none;
}

/// Closes an item's menu, or undoes a move or a placement that the player has not confirmed.
void HouseSceneLayer::abandonItemWork() {
    if (isItemWorkUnderWay())
        tileMapLayer->abandonItemMenu();
}

void HouseSceneLayer::settleUp() {
    deactivateHUDLevel2();
    abandonItemWork();
    closeScreens(Sweep::everything);
    // Each pass relies on takePopUp taking the pop-up out of popUps_, or next() would keep naming
    // it. The returned Ref keeps the panel alive until payOut has finished.
    while (const auto id = popUps_.next())
        takePopUp(*id)->payOut();
}

void HouseSceneLayer::clearHouse() {
    deactivateHUDLevel2();
    abandonItemWork();
    while (!screens_.empty())
        dropScreen(screens_.back().id);
    while (const auto id = popUps_.next())
        takePopUp(*id);
    // Has to come before the grids are reset: ending a mode redraws the map from the own grid and
    // puts the star back on the saved tile. At home it does nothing.
    leaveMode();
    discard(tutorialHUD);
    discard(tooltip_);
    tutorialStage_ = TutorialStage::none;
    parkFixedPanels();

    stopEngine();
    unscheduleAll();
    sellingItem_ = expansionItem_ = boostingItem_ = interactionItem_ = nullptr;
    practiceStarts_.clear();
    visitsAsked_.clear();
    friendsListScroll = 0;
    runningInteractions_ = 0;

    ownGrid_ = HouseGrid();
    storage_ = {};
    tileMapLayer->removeAvatar();
    tileMapLayer->removeAllBubbles();
    tileMapLayer->cleanUpSprites();
    tileMapLayer->drawAllBlank();
    tileMapLayer->resetViewpoint();
}

void HouseSceneLayer::requestsDropped() {
    giveUpArrivingVisit();
    // Replies are matched to visitsAsked_ by order alone. With the requests gone, an entry left
    // here would be taken for the next visit's reply.
    visitsAsked_.clear();
    // The queue is emptied before leaveChooser runs, and leaveChooser runs once however many
    // starts were waiting.
    if (!std::exchange(practiceStarts_, {}).empty())
        leaveChooser();
    // A screen deactivates itself while it waits for a reply.
    if (!screens_.empty() && screens_.back().state == OpenScreen::State::inFront)
        if (Panel* front = screens_.back().slot.panel; !front->isActive())
            front->activate();
    // Works on a copy, so the loop stays valid if a screen opens or closes screens while it
    // handles this.
    for (const OpenScreen& screen : std::vector(screens_))
        screen.slot.panel->requestsDropped();
}

// The back key

void HouseSceneLayer::keyBackClicked() {
    logLine("#HOUSE_SCENE_LAYER: key back clicked. map draggable %d, map active %d, tick running %d",
            tileMapLayer->isDraggable(), tileMapLayer->isActive(), engineStarted_);
    backButtonPressed();
}

void HouseSceneLayer::keyEnterClicked() {
    if (shownPopUp_)
        popUps_.oldest(*shownPopUp_)->keyEnterClicked();
}

void HouseSceneLayer::backButtonPressed() {
    logLine("#HOUSE_SCENE_LAYER: backButtonPressed. scene is %d", core().currentScene);
    // While the house rests it is being woken and reloaded: a panel shown or a quit asked for then would
    // act on a house that the foreground chain is about to replace.
    if (core().currentScene != SceneId::house || resting_)
        return;
    logLine("#HOUSE_SCENE_LAYER: current time %d, timeOfKeyPress %d",
            static_cast<int>(std::floor(Date::now())), backKey_.timeOfKeyPress());
    if (!backKey_.accepts())
        return;

    // Read before putPopUpsAside changes what is shown. One press puts away a pop-up and the
    // screens together; with a pop-up alone, the press ends at the hadPopUp check below and no
    // quit question appears.
    const bool hadPopUp = shownPopUp_.has_value();
    if (hadPopUp)
        putPopUpsAside();
    const bool hadShop = isOpen(ScreenId::shop);
    if (hadShop)
        logLine("#HOUSE_SCENE_LAYER: hiding shop. hidSomething is %d", hadPopUp);
    const bool closedScreens = closeScreens(Sweep::sparingGames);
    if (hadShop)
        logLine("#HOUSE_SCENE_LAYER: hidden shop. hidSomething is %d", true);
    logLine("#HOUSE_SCENE_LAYER: finsihed hud tests. hidSomething is %d", closedScreens || hadPopUp);
    if (closedScreens) {
        hideLoading();
        return activateHUDLevel1();
    }
    if (hadPopUp)
        return;
    // An item's menu or a placement is no screen: it stays as it is, under the question.
    logLine("#HOUSE_SCENE_LAYER: nothing to hide!");
    question("Quit_House_Title", text("Quit_House_Message"), AlertId::quitHouse, &core(), Answers::cancelOk);
}

// The waiting overlay and the tooltip

void HouseSceneLayer::showLoadingWithString(const EngineString& text) {
    showLoadingWithString(text, {});
}

void HouseSceneLayer::showLoadingWithString(const EngineString& text, const EngineString& picture) {
    if (core().currentScene != SceneId::house)
        return;
    // The picture counts only when the overlay is made. If one is up already, a second call
    // changes its text and ignores the new picture.
    if (!loadingLayer_) {
        loadingLayer_ = add(build(make<LoadingLayer>()).z(HouseZ::loading));
        picture.empty() ? loadingLayer_->init() : loadingLayer_->initWithImageFromFile(picture);
    }
    loadingLayer_->startWithString(text);
}

void HouseSceneLayer::hideLoading() {
    discard(loadingLayer_);
}

void HouseSceneLayer::showTooltipWithString(const EngineString& text, float seconds) {
    discard(tooltip_);
    // y rises from 0 to 61 in 0.2 s, holds for the given seconds and falls back, so 2 seconds keep
    // the bar there for 2.4. removeSelf leaves tooltip_ set until the next discard.
    tooltip_ = add(sprite("tip_bar.png")
                       .anchor(0.5f, 1)
                       .at(240, 0)
                       .z(HouseZ::tooltip)
                       .with(plainLabel(text, 13.5f, {380, 50}).at(260, 15))
                       .run(act::sequence(act::moveBy(0.2f, {0, 61}), act::delay(seconds),
                                          act::moveBy(0.2f, {0, -61}), act::removeSelf())));
}

} // namespace vantor
