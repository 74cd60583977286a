// The house's part in the first-run tutorial: it sets the room up for each stage, and pays at the end.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "hud/home/status_hud_layer.h"
#include "hud/home/tutorial_hud_layer.h"
#include "world/house/house_scene_layer.h"
#include "world/house/tutorial_stage.h"
#include "world/map/tap_rule.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

constexpr int firstRunFinished = 1;
constexpr int rewardCoins = 1000;
constexpr int rewardDollars = 2;

} // namespace

// The old HUD is discarded before its successor is added, so starting again while one is up leaves
// a single HUD on the scene. The shield is set before the HUD is activated.
void HouseSceneLayer::startTutorial(int kind) {
    FlurryService::sharedInstance().logTimedEvent("TUTORIAL");
    discard(tutorialHUD);
    tutorialHUD = add(create<TutorialHUDLayer>());
    tutorialHUD->setShielded(isHouseCovered());
    tutorialHUD->activate();
    tutorialHUD->startTutorial(kind);
    statusHUD->objectiveNewIsVisible(false);
}

// The stage is stored before any setup runs, so calls made from here already read the new one
// through tutorialStage(). A stage without a case, such as placeMicrophone or pressMove, is just
// recorded.
void HouseSceneLayer::setForStage(int stage) {
    tutorialStage_ = stage;
    switch (stage) {
    case TutorialStage::walk: return hideMenuHUDQuick();
    case TutorialStage::pickUpRubbish:
        dropRubbishForce(true);
        return bringIntoReach(&HouseItem::isRubbish, false);
    case TutorialStage::buyMicrophone: return showMenuHUD();
    case TutorialStage::explainPractice:
        hideMenuHUDQuick();
        showMenuHUD();
        return activateHUDLevel0();
    case TutorialStage::startPractice:
    case TutorialStage::openMicrophoneMenu: return bringIntoReach(isTutorialMicrophone, false);
    case TutorialStage::openBoxMenu: return bringIntoReach(isTutorialBox, false);
    case TutorialStage::collect: return bringIntoReach(isTutorialMicrophone, true);
    default: return;
    }
}

/// What a stage asks the player to tap must stand clear of the dock, the status bar and the bubble, wherever
/// the player has moved the room to.
void HouseSceneLayer::bringIntoReach(const std::function<bool(const HouseItem&)>& isTarget, bool toBubble) {
    // The first match ends the search, so with two pieces of rubbish just the earlier one in the
    // list is brought into reach. With no match the map stays where it is.
    for (const HouseItem* item : grid().items()) {
        if (isTarget(*item))
            return tileMapLayer->bringTileIntoReach(item->tilePosition, toBubble);
    }
}

void HouseSceneLayer::endTutorial(int result) {
    FlurryService::sharedInstance().endTimedEvent("TUTORIAL");
    tutorialStage_ = TutorialStage::none;
    statusHUD->objectiveNewIsVisible(true);
    discard(tutorialHUD);
    // Any other result closes the tutorial as well, but without the action, the save or the
    // reward.
    if (result != firstRunFinished)
        return;
    logLine("#TJACTION: stage1");
    core().sendTapJoyAction(VANTOR_TUTORIAL_ACTION_ID);
    core().saveThePlayerToLogins();
    core().givePlayerCoins(rewardCoins);
    core().givePlayerDollars(rewardDollars);
}

int HouseSceneLayer::tutorialStage() const {
    return tutorialStage_;
}

// The test is a range, so numbers without a name, such as 1 or 12, count too, while none (-1)
// falls below it.
bool HouseSceneLayer::isInTutorial() const {
    return tutorialStage_ >= TutorialStage::walk && tutorialStage_ <= TutorialStage::last;
}

void HouseSceneLayer::completeTutorialStage(int stage) {
    // Callers report a stage whenever its action happens, in or out of the tutorial. Opening the
    // box menu during buyMicrophone (3) reports 7, which doesn't match and is dropped.
    if (tutorialHUD && stage == tutorialStage_)
        tutorialHUD->stageCompleted(stage);
}

} // namespace vantor
