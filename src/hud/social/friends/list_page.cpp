// The list of friends: accepting, visiting and removing them, and jamming with them all.
#include "core/app_core_layer.h"
#include "foundation/ui/friend_sparkle.h"
#include "hud/social/friends/friend_card.h"
#include "hud/social/friends/friend_rules.h"
#include "hud/social/friends/friends_hud_layer.h"
#include "world/house/house_scene_layer.h"

#include <utility>

namespace vantor {
namespace {

// Dollars for one press of jam-all, whatever the number of friends. doJamAll takes it once, so
// jamming with ten friends costs the same 1 dollar as jamming with one.
constexpr int jamAllPrice = 1;
constexpr Caption listCardCaption{0.8f, 23};

// A snapshot of one jam-all round. It is worked out afresh whenever it is needed and not stored,
// because who can be jammed with changes over time.
struct JamAll {
    std::vector<EngineString> userIds;
    int coins = 0;
};

JamAll jamAllOnOffer() {
    JamAll offer;
    for (const Player* star : core().friends) {
        // Mutual friendship, no newer client and a jam being possible must hold together. The same
        // filter decides whether the button appears, what the question says and whom the request
        // names.
        if (isMutualFriend(*star) && !star->hasNewerClient() && core().canJamWithFriend(*star)) {
            offer.userIds.push_back(star->userId);
            // The coin total is for the wording of the question. The request to the server carries
            // the ids alone.
            offer.coins += core().jamCoinsWith(*star);
        }
    }
    return offer;
}

// Gathers requests that await the player's answer: the friend has accepted and the player has not.
// The opposite case, where the player waits for the friend, is left out.
std::vector<EngineString> waitingRequests() {
    std::vector<EngineString> userIds;
    for (const Player* star : core().friends) {
        if (star->friendAccepted && !star->userAccepted)
            userIds.push_back(star->userId);
    }
    return userIds;
}

bool canAffordJamAll() {
    return core().player->dollars >= jamAllPrice;
}

// Gives either the "can jam" text or the time left until a full day has passed since the last jam.
// The server's clock is used, so changing the device's clock does not shorten the wait. A jam 20
// hours ago leaves 4 hours, handed over in seconds.
EngineString jamStatus(const Player& star) {
    if (core().canJamWithFriend(star))
        return text("Friends_CanJam");
    const double wait = AppCoreLayer::secondsPerDay - (core().getServerNowTime() - star.lastTimeJammed);
    return format("%s %s", text("Friends_CanJamIn"), AppCoreLayer::durationSecsToString(wait));
}

Build<FriendSparkle> sparkles() {
    auto glints = build(FriendSparkle::initWithSize({65, 65}, 8));
    glints->startSparkle();
    return glints;
}

} // namespace

void FriendsHUDLayer::makeFirstScreen() {
    beginPage(FriendsScreenMode::list, "Friends_Title");
    addCornerButton("shop_icon_cross.png", {440, 283}, &Self::closeButtonPressed);
    content_->add(
        menuOf(blueButton("Friends_AddFriend", onPress(&Self::setForAddChoice), {0.6f, 22}).scale(0.8f))
            .at(240, 35));
    // The two bulk buttons are added only if they would have somebody to act on when the page is
    // built.
    if (!jamAllOnOffer().userIds.empty())
        addJamAllButton();
    if (!waitingRequests().empty())
        addAcceptAllButton();
    addCards(&Self::listCard);
}

void FriendsHUDLayer::addJamAllButton() {
    const bool french = core().language == Language::french;
    // Grey marks the button as too dear, yet it can still be pressed: jamAllButtonPressed then
    // explains that the dollars are short.
    const Colour tint = canAffordJamAll() ? colours::white : colours::grey;
    auto caption = french ? buttonCaption(text("Friends_JamAll"), {0.6f}).at(110, 20)
                          : buttonCaption(text("Friends_JamAll"), {0.8f, 22});
    auto item = button("button_green.png", [this] { jamAllButtonPressed(); }).with(caption);
    content_->add(menuOf(item.scale(french ? 0.8f : 0.65f)).at(french ? 92 : 85, 34).colour(tint));
    content_->add(sprite("friend_jam_all.png").at(french ? 35 : 40, 34).colour(tint));
}

void FriendsHUDLayer::addAcceptAllButton() {
    auto item = greenButton("Friends_AcceptAll", [this] { acceptAllButtonPressed(); }, {0.8f, 23});
    content_->add(menuOf(item.scale(0.6f)).at(395, 34));
    content_->add(sprite("friend_accept_all.png").at(340, 34));
}

Build<Node> FriendsHUDLayer::listCard(Player* star) {
    auto card = friendCard(*star);
    // The order of the tests matters. A friend whom the player has not accepted gets the accept
    // button even if the other side has not accepted either. The pending text therefore means that
    // the player has accepted and the friend has not.
    if (!star->userAccepted) {
        card.with(cardStatus(text("Friends_WaitingAccept")),
                  cardButton(blueButton("Friends_Accept", onPress(&Self::acceptButtonPressed, star),
                                        listCardCaption),
                             41));
    } else if (!star->friendAccepted) {
        card.with(cardStatus(text("Friends_WaitingPending")));
    } else {
        card.with(
            cardStatus(jamStatus(*star)),
            cardButton(
                greenButton("Friends_Visit", onPress(&Self::visitButtonPressed, star), listCardCaption), 41));
        if (star->spHighlight == 1)
            card.with(sparkles().at(0, 99));
    }
    // The first entry of the friends list gets no remove button. The test compares pointers, so
    // star must come from that same list, and front() needs the list not to be empty.
    if (star != core().friends.front())
        card.with(cardButton(
            redButton("Friends_Remove", onPress(&Self::deleteButtonPressed, star), listCardCaption), 18));
    return card;
}

void FriendsHUDLayer::closeButtonPressed() {
    house().hideLoading();
    house().hideFriendsHUD();
    house().bubblesOn();
}

void FriendsHUDLayer::acceptButtonPressed(const Ref<Player>& star) {
    showLoadingFor("Friends_Accepting", star->name);
    core().server_acceptFriendWithUserId(star->userId);
}

void FriendsHUDLayer::visitButtonPressed(const Ref<Player>& star) {
    // A friend on a newer client is turned away before the page is stored or loading is shown, so
    // the list stays as it was.
    if (star->hasNewerClient())
        return notice("FriendVisitVersion_Error_Title", text("FriendVisitVersion_Error_Message"));
    house().friendsListScroll = pageIndex_;
    house().showLoadingWithString(text("Friends_Visting"));
    house().visitFriend(star);
}

void FriendsHUDLayer::deleteButtonPressed(Ref<Player> star) {
    // The alert's answer brings back just an alert id and a button id, so the friend has to be
    // kept here until doDelete reads it.
    pendingDelete_ = std::move(star);
    question("FriendDelete_Alert_Title", text("FriendDelete_Alert_Message"), AlertId::deleteFriend, this);
}

// The count in the question is taken at the press. doAcceptAll gathers the ids again, so a request
// that arrives while the question is up is accepted too.
void FriendsHUDLayer::acceptAllButtonPressed() {
    question("Friends_AcceptAllAlert_Title",
             format("%s %zu %s", text("Friends_AcceptAllAlert_Msg"), waitingRequests().size(),
                    text("Friends_AcceptAllAlert_Msg2")),
             AlertId::acceptAllFriends, this);
}

void FriendsHUDLayer::jamAllButtonPressed() {
    if (!canAffordJamAll())
        return notice("Friends_JamAllNoCashAlert_Title", text("Friends_JamAllNoCashAlert_Msg"));
    // Supplies the two numbers in the question: for 4 friends who bring 12 coins in total, the
    // text parts are joined around 4 and 12.
    const JamAll offer = jamAllOnOffer();
    question("Friends_JamAllAlert_Title",
             format("%s %zu %s %d %s", text("Friends_JamAllAlert_Msg"), offer.userIds.size(),
                    text("Friends_JamAllAlert_Msg2"), offer.coins, text("Friends_JamAllAlert_Msg3")),
             AlertId::jamWithAll, this);
}

void FriendsHUDLayer::alertViewButtonPressedWithID(AlertId alertId, int buttonId) {
    // Any answer other than the confirm button ends here, with nothing charged or sent.
    if (buttonId != confirmButton)
        return;
    switch (alertId) {
    case AlertId::deleteFriend: return doDelete();
    case AlertId::acceptAllFriends: return doAcceptAll();
    case AlertId::jamWithAll: return doJamAll();
    default: return;
    }
}

void FriendsHUDLayer::doDelete() {
    // Relies on deleteButtonPressed having filled pendingDelete_ before it asked.
    showLoadingFor("Friends_Deleting", pendingDelete_->name);
    core().server_deleteFriendWithUserId(pendingDelete_->userId);
}

void FriendsHUDLayer::doAcceptAll() {
    house().showLoadingWithString(text("Friends_AcceptAll_Loading"));
    core().server_acceptAllFriendsWithUserIds(waitingRequests());
}

void FriendsHUDLayer::doJamAll() {
    // The offer is built again and not carried over from the question, so friends who can no
    // longer be jammed with drop out before anything is charged.
    const JamAll offer = jamAllOnOffer();
    if (offer.userIds.empty() || !canAffordJamAll()) // things may have changed while the question was up
        return;
    core().givePlayerDollars(-jamAllPrice);
    house().showLoadingWithString(text("Friends_JamAll_Loading"));
    core().server_jamAllFriendsWithUserIds(offer.userIds);
}

} // namespace vantor
