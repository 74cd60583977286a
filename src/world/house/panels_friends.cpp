// The friends screen, the visit's dock and the jam game.
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::openVisitDock() {}

void HouseSceneLayer::updateVisitDock() {}

void HouseSceneLayer::showFriendsHUD(bool /*keepList*/) {}

void HouseSceneLayer::hideFriendsHUD() {
    closeScreen(ScreenId::friends);
}

void HouseSceneLayer::loadedStarFriends() {}

void HouseSceneLayer::jamAllCompleted() {}

FriendsScreenDelegate* HouseSceneLayer::friendsScreen() {
    return nullptr;
}

void HouseSceneLayer::showJamGame() {}

void HouseSceneLayer::hideJamGame() {}

} // namespace vantor
