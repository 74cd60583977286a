// The pop-ups that announce a level or hand over a reward.
#include "core/app_core_layer.h"
#include "hud/home/fame_level_pop_up_layer.h"
#include "hud/home/jam_hud_layer.h"
#include "hud/home/objective_completed_hud_layer.h"
#include "hud/home/poster_create_income_hud_layer.h"
#include "hud/home/poster_income_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::showFameLevelHUDWithLevelNum(int level, const EngineString& name, int cash) {
    openPopUp(PopUpId::fameLevel, fameLevelPopUp)->setupWithLevelNum(level, name, cash);
}

// The flag is handed on unchanged to closePopUp, as in the other hide methods here.
void HouseSceneLayer::hideFameLevelHUD(bool toBackground) {
    closePopUp(PopUpId::fameLevel, toBackground);
}

void HouseSceneLayer::showObjectiveCompletedHUDWithRewards(const std::vector<ObjectiveReward>& rewards) {
    // Rewards that come while the pop-up is up join those it already shows, so a second call does
    // not open it anew or replace them. With no pop-up up, an empty list opens nothing.
    if (objectiveCompletedHUD)
        objectiveCompletedHUD->addRewards(rewards);
    else if (!rewards.empty())
        openPopUp(PopUpId::objectiveCompleted, objectiveCompletedHUD)->setForRewards(rewards);
}

void HouseSceneLayer::hideObjectiveCompletedHUD(bool toBackground) {
    closePopUp(PopUpId::objectiveCompleted, toBackground);
}

void HouseSceneLayer::showPosterIncomeHUDWithFame(int fame) {
    openPopUp(PopUpId::posterIncome, posterIncomeHUD)->setForFame(fame);
}

void HouseSceneLayer::hidePosterIncomeHUD(bool toBackground) {
    closePopUp(PopUpId::posterIncome, toBackground);
}

// hidePosterHUD calls this with the gains of the browser it has just closed. Mind the order: fame
// comes before coins here.
void HouseSceneLayer::showPosterCreateIncomeHUDWithFameAndCoins(int fame, int coins, int posters) {
    openPopUp(PopUpId::postersPlaced, posterCreateIncomeHUD)->setForFameAndCoins(fame, coins, posters);
}

void HouseSceneLayer::hidePosterCreateIncomeHUD(bool toBackground) {
    closePopUp(PopUpId::postersPlaced, toBackground);
}

void HouseSceneLayer::showJamHUDWithCoins(int coins, int friends) {
    // Both jam methods open the same pop-up under the same id and differ in how they fill it.
    openPopUp(PopUpId::jam, jamHUD)->setupWithCoins(coins, friends);
}

void HouseSceneLayer::showJamHUDWithPlayer(Player* star) {
    // The star is dereferenced here and again below, so it must not be null.
    openPopUp(PopUpId::jam, jamHUD)->setupWithPlayer(*star);
    core().checkFriendsAgainstObjectives(star->userId);
}

void HouseSceneLayer::hideJamHUDToBackground(bool toBackground) {
    closePopUp(PopUpId::jam, toBackground);
}

} // namespace vantor
