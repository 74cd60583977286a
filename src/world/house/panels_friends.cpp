// The friends screen, the visit's dock and the jam game.
#include "core/app_core_layer.h"
#include "hud/social/friends/friends_hud_layer.h"
#include "hud/social/visit_menu_hud_layer.h"
#include "minigames/jam/jam_game_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

// visitedPlayer is dereferenced here and in updateVisitDock(), so it must be set before either is
// called.
void HouseSceneLayer::openVisitDock() {
    openModeDock(visitMenuHUD)->setupWithPlayer(*visitedPlayer);
}

void HouseSceneLayer::updateVisitDock() {
    visitMenuHUD->setupWithPlayer(*visitedPlayer);
}

void HouseSceneLayer::showFriendsHUD(bool keepList) {
    // A second call leaves the open screen and its list as they are.
    if (friendsHUD)
        return;
    openScreen(ScreenId::friends, friendsHUD);
    // The list comes back at the saved scroll position, or is shown from what the studio already
    // has. Otherwise the loading notice stays up until loadedStarFriends() fills the screen.
    if (keepList) {
        friendsHUD->setupForFirstScreenWithScroll(friendsListScroll);
    } else if (isInStudio() && !core().friends.empty()) {
        friendsHUD->setupForFirstScreen();
    } else {
        showLoadingWithString(text("Friends_FindingStarFriends"));
        core().server_getAllFriends();
    }
}

void HouseSceneLayer::hideFriendsHUD() {
    closeScreen(ScreenId::friends);
}

void HouseSceneLayer::loadedStarFriends() {
    // The player may have closed the screen before the list came; then there is nothing to fill.
    if (!friendsHUD)
        return;
    hideLoading();
    friendsHUD->setupForFirstScreen();
}

void HouseSceneLayer::jamAllCompleted() {
    hideFriendsHUD();
}

FriendsScreenDelegate* HouseSceneLayer::friendsScreen() {
    return friendsHUD;
}

void HouseSceneLayer::showJamGame() {
    openScreen(ScreenId::jamGame, jamGameLayer)->setupWithPlayer1(*core().player, *visitedPlayer);
    core().stopThemeMusic();
}

void HouseSceneLayer::hideJamGame() {
    closeScreen(ScreenId::jamGame);
    // Makes up for the stop in showJamGame(), so each way of closing the game should pass through
    // here.
    core().startThemeMusic();
}

} // namespace vantor
