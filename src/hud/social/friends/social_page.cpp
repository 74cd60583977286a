// The player's friends on the social network who have a star too.
#include "core/app_core_layer.h"
#include "hud/common/share_button.h"
#include "hud/social/friends/friend_card.h"
#include "hud/social/friends/friends_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

// Without sharing available the search is not started, and the notice leaves the current page in
// place.
void FriendsHUDLayer::addWithFBButtonPressed() {
    if (!canShare())
        return notice("FBNotLoggedIn_Error_Title", text("AddFriendFBNotLoggedIn_Error_Message"));
    house().showLoadingWithString(text("Friends_FindingFBFriends"));
    core().facebookFindFriends();
}

void FriendsHUDLayer::recievedFBFriends(const ObjectArray<Player>& stars) {
    // An empty result stops before socialFriends_ and the page are touched, so the player stays
    // where the search began.
    if (stars.empty())
        return notice("FriendsNoFBFriends_Error_Title", text("FriendsNoFBFriends_Error_Message"));
    // The list is kept because the page is drawn from members later on. The index goes back to 0
    // here and not in setupForFBFriends, which can thus redraw without losing the current page.
    socialFriends_ = stars;
    pageIndex_ = 0;
    setupForFBFriends();
}

void FriendsHUDLayer::setupForFBFriends() {
    beginPage(FriendsScreenMode::socialFriends, "Friends_Add_Title");
    addCornerButton("shop_icon_back.png", {440, 283}, &Self::backFromFBButtonPressed);
    addCards(&Self::socialCard);
}

Build<Node> FriendsHUDLayer::socialCard(Player* star) {
    auto card = strangerCard(*star).with(
        label(Font::title, text("Friends_FindingUnknown")).scale(0.6f).colour({166, 166, 166}).at(95, 66));
    // Somebody already among the friends still gets a card, but without the add button, so no
    // second request can be sent from it.
    if (!core().isStarFriendAlreadyFriend(star->userId))
        card.with(cardButton(
            greenButton("Friends_StudioAdd", onPress(&Self::fbBoxButtonPressed, star), cardCaption), 36));
    return card;
}

void FriendsHUDLayer::fbBoxButtonPressed(const Ref<Player>& star) {
    showLoadingFor("Friends_Adding", star->name);
    core().server_addFriendWithUserId(star->userId);
}

void FriendsHUDLayer::backFromFBButtonPressed() {
    socialFriends_.clear();
    pageIndex_ = 0;
    setForAddChoice();
}

} // namespace vantor
