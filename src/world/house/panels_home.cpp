// The screens of the own house.
#include "hud/home/interaction_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::showInteractionHUDForItem() {
    openScreen(ScreenId::interactions, interactionHUD)->setForItem(interactionItem_);
}

void HouseSceneLayer::hideInteractionHUD() {
    closeScreen(ScreenId::interactions);
}

void HouseSceneLayer::showInAppHUD() {}

void HouseSceneLayer::showInAppHUDAtPage(int /*page*/) {}

void HouseSceneLayer::hideInAppHUD() {
    closeScreen(ScreenId::purchases);
}

bool HouseSceneLayer::showsCashPackages() const {
    return false;
}

void HouseSceneLayer::loadedPackages() {}

void HouseSceneLayer::purchaseFinished() {}

void HouseSceneLayer::showSettingsHUD() {}

void HouseSceneLayer::hideSettingsHUD() {
    closeScreen(ScreenId::settings);
}

void HouseSceneLayer::loadedSocialProfile() {}

void HouseSceneLayer::showHelpHUDAtPage(int /*page*/, bool /*hideOthers*/) {}

void HouseSceneLayer::hideHelpHUD() {
    closeScreen(ScreenId::help);
}

void HouseSceneLayer::showCreditsHUD() {}

void HouseSceneLayer::hideCreditsHUD() {
    closeScreen(ScreenId::credits);
}

void HouseSceneLayer::showObjectiveHUD() {}

void HouseSceneLayer::hideObjectiveHUD() {
    closeScreen(ScreenId::objectives);
}

void HouseSceneLayer::showCharacterHUD() {}

void HouseSceneLayer::showCharacterHUDForPlayer(Player* /*star*/) {}

void HouseSceneLayer::hideCharacterHUD() {
    closeScreen(ScreenId::character);
}

void HouseSceneLayer::showScreenshotHUDWithImage(Sprite* /*picture*/) {}

void HouseSceneLayer::hideScreenshotHUD() {
    closeScreen(ScreenId::screenshot);
}

} // namespace vantor
