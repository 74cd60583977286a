// The pop-ups that announce a level or hand over a reward.
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::showFameLevelHUDWithLevelNum(int /*level*/, const EngineString& /*name*/,
                                                   int /*cash*/) {}

void HouseSceneLayer::hideFameLevelHUD(bool toBackground) {
    closePopUp(PopUpId::fameLevel, toBackground);
}

void HouseSceneLayer::showObjectiveCompletedHUDWithRewards(const std::vector<ObjectiveReward>& /*rewards*/) {}

void HouseSceneLayer::hideObjectiveCompletedHUD(bool toBackground) {
    closePopUp(PopUpId::objectiveCompleted, toBackground);
}

void HouseSceneLayer::showPosterIncomeHUDWithFame(int /*fame*/) {}

void HouseSceneLayer::hidePosterIncomeHUD(bool toBackground) {
    closePopUp(PopUpId::posterIncome, toBackground);
}

void HouseSceneLayer::showPosterCreateIncomeHUDWithFameAndCoins(int /*fame*/, int /*coins*/,
                                                                int /*posters*/) {}

void HouseSceneLayer::hidePosterCreateIncomeHUD(bool toBackground) {
    closePopUp(PopUpId::postersPlaced, toBackground);
}

void HouseSceneLayer::showJamHUDWithCoins(int /*coins*/, int /*friends*/) {}

void HouseSceneLayer::showJamHUDWithPlayer(Player* /*star*/) {}

void HouseSceneLayer::hideJamHUDToBackground(bool toBackground) {
    closePopUp(PopUpId::jam, toBackground);
}

} // namespace vantor
