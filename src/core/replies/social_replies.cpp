// Friends, jams, songs and posters.
#include "core/app_core_layer.h"
#include "core/replies/records.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace vantor {
namespace {

/// A star whose list really is empty would otherwise wait behind the loading box for ever.
constexpr int maxFriendsAttempts = 3;

// The pointer is borrowed from the list, or null when nobody has the id. It must not outlive the
// star's place in that list.
Player* withUserId(const ObjectArray<Player>& stars, const EngineString& userId) {
    const auto found = std::ranges::find(stars, userId, [](const Player* star) { return star->userId; });
    return found == stars.end() ? nullptr : found->get();
}

/// A poster that was taken down is listed only while it is the star's only one at that place.
void dropReplacedPosters(ObjectArray<Poster>& posters) {
    // erase_if moves elements while it is still asking about the rest, so the places are counted
    // in an untouched copy.
    const ObjectArray<Poster> all = posters;
    // With one active and one inactive poster at a place, the count is 2 and the inactive one
    // goes. Alone, its count is 1 and it stays. Active posters stay whatever the count.
    std::erase_if(posters, [&](const Poster* poster) {
        const auto samePlace = [&](const Poster* other) { return other->placeId == poster->placeId; };
        return !poster->active && std::ranges::count_if(all, samePlace) > 1;
    });
}

} // namespace

// The player's own id counts as a friend's, while an empty id matches nobody.
bool AppCoreLayer::isStarFriendAlreadyFriend(const EngineString& userId) const {
    return !userId.empty() && (userId == player->userId || withUserId(friends, userId));
}

// Replaces the whole friends list, then moves on whichever chain was waiting for it, or tells the
// house when none was.
bool AppCoreLayer::getAllFriendsLoadedData(const EngineString& reply) {
    // Everybody has a friend, so an empty list is more likely a hiccup than the truth.
    const Json list = Json::parse(reply);
    // The counter goes up only for an empty or unreadable list. With a limit of 3, the first two
    // such replies ask again and return true, since a new request is under way. The third falls
    // through: an empty array is then accepted as the truth, and anything that is not an array is
    // refused.
    if ((!list.isArray() || list.size() == 0) && ++friendsAttempts_ < maxFriendsAttempts) {
        server_getAllFriends();
        return true;
    }
    if (!list.isArray())
        return false;
    friendsAttempts_ = 0;

    ObjectArray<Player> loaded = readList(list, readFriend);
    // The mentor goes to the front, and the others keep the order of the reply.
    std::stable_partition(loaded.begin(), loaded.end(),
                          [](const Player* star) { return star->userId == Player::mentorId; });
    // Band membership is not in the reply, so it is copied from the old list by user id. This must
    // happen before that list is replaced below; otherwise everyone would drop out of the band on
    // each reload.
    for (Player* star : loaded) {
        star->fameLevel = getFameLevelForPoints(star->famePoints);
        if (const Player* known = withUserId(friends, star->userId))
            star->inBand = known->inBand;
    }
    friends = std::move(loaded);
    player->numFriends = static_cast<int>(friends.size());
    checkFriendsAgainstObjectives({});

    if (arrived(Awaited::friends))
        isStartingUp ? startupFriendsLoadedFromServer() : foregroundFriendsLoadedFromServer();
    else
        house->loadedStarFriends();
    house->testMenuHUDFriendsBadge();
    return true;
}

// The user id doubles as the result: an empty or negative one means that nobody was added.
bool AppCoreLayer::addFriendLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;

    const EngineString userId = list[0]["user_id"].text();
    const bool added = !userId.empty() && userId.toInt() >= 0;
    if (added) {
        if (!list[0].hasAll({"name", "fame"}))
            return false;
        // The reply has no look for the new star, so it is marked hidden. The entry is provisional
        // and lasts until the next full list replaces it.
        const auto& star = friends.emplace_back(make<Player>());
        star->userId = userId;
        star->name = list[0]["name"].text();
        star->famePoints = list[0]["fame"].integer();
        star->userAccepted = true;
        star->hiddenLook = true;
        FlurryService::sharedInstance().addParam("method", "");
        FlurryService::sharedInstance().logEvent("FRIEND_ADD");
    }

    house->hideLoading();
    // The screen gets "57" for an added star 57 and "-2" as it came. Every other failure, such as
    // an empty id or "-7", is reported as "-1".
    if (FriendsScreenDelegate* screen = house->friendsScreen())
        screen->gotResultOfAddFriend(added || userId == "-2" ? userId : "-1");
    return true;
}

// The local list is not edited. The friend disappears from it when the reloaded list arrives.
bool AppCoreLayer::deleteFriendLoadedData(const EngineString&) {
    server_getAllFriends();
    return true;
}

bool AppCoreLayer::acceptAllFriendsLoadedData(const EngineString&) {
    house->hideLoading();
    server_getAllFriends();
    return true;
}

// The reward is taken and reset in one step, so it is shown once at most, and not at all when no
// friends were jammed.
bool AppCoreLayer::jamAllFriendsLoadedData(const EngineString&) {
    server_getAllFriends();
    house->hideLoading();
    house->jamAllCompleted();
    // Even when the friends screen has closed meanwhile: the dollar for these jams has been paid.
    if (const JamAllReward reward = std::exchange(jamAllReward_, {}); reward.friends > 0)
        house->showJamHUDWithCoins(reward.coins, reward.friends);
    return true;
}

// The player keeps the old code when the reply is "0", but the screen gets the reply either way,
// so it can tell the two cases apart.
bool AppCoreLayer::setFriendCodeLoadedData(const EngineString& reply) {
    if (reply != "0") // the code is taken
        player->friendCode = reply;
    house->hideLoading();
    if (FriendsScreenDelegate* screen = house->friendsScreen())
        screen->gotResultOfSetFriendCode(reply);
    return true;
}

bool AppCoreLayer::getFBFriendsLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    house->hideLoading();
    if (FriendsScreenDelegate* screen = house->friendsScreen())
        screen->recievedFBFriends(readList(list, readSocialStar));
    return true;
}

bool AppCoreLayer::getAllSongsLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    house->hideLoading();
    house->loadedSongs(readList(list, readSong));
    return true;
}

// The pending mark is cleared only once the list proves readable. When the queue gives up instead,
// requestsDropped clears it.
bool AppCoreLayer::studioSongsLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    studioCheckPending_ = false;
    checkStudioAgainstObjectives(readList(list, readSong));
    return true;
}

bool AppCoreLayer::addSongLoadedData(const EngineString&) {
    // Stops at the largest int, because adding one more would be signed overflow, which is
    // undefined.
    if (player->numSongs < INT_MAX)
        ++player->numSongs;
    house->hideLoading();
    house->addedSong();
    return true;
}

// The reply's content is not used; its arrival only moves the startup or wake-up chain on.
bool AppCoreLayer::getSongAppearancesLoadedData(const EngineString&) {
    logLine("zzzzzz Waking up star 9: getSongAppearancesLoadedData");
    if (arrived(Awaited::songNews))
        isStartingUp ? startupSongAppearancesChecked() : foregroundChecksFinished();
    return true;
}

bool AppCoreLayer::getAllPostersLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;

    posters = readList(list, readOwnPoster);
    // The server's clock is used, so a wrong clock on the device does not change how long a poster
    // has left.
    for (Poster* poster : posters)
        poster->updateTimeLeft(getServerNowTime());
    // Must come before the count below, so that numPosters leaves out the replaced posters.
    dropReplacedPosters(posters);
    player->numPosters = static_cast<int>(posters.size());
    checkPosterAgainstObjectives(false);

    house->loadedPosters();
    if (arrived(Awaited::posters))
        isStartingUp ? startupPostersLoadedFromServer() : checkPosters();
    return true;
}

// Nothing is changed locally. The posters are fetched again, and getAllPostersLoadedData does the
// updating.
bool AppCoreLayer::setPostersLoadedData(const EngineString&) {
    server_getAllPosters();
    return true;
}

bool AppCoreLayer::reclaimPosterLoadedData(const EngineString&) {
    if (PosterBrowserDelegate* browser = house->posterBrowser())
        browser->updatePosters();
    checkPosterAgainstObjectives(true);
    return true;
}

bool AppCoreLayer::getPosterLocationsLoadedData(const EngineString& reply) {
    const Json places = Json::parse(reply);
    // The places come as an object keyed by place id, but PHP writes an empty keyed array as "[]".
    // An empty array therefore means no places, while a filled one is refused.
    const bool noPlaces = places.isArray() && places.size() == 0;
    if (!places.isObject() && !noPlaces)
        return false;

    placesReply = places;
    placeIds.clear();
    for (const Json& place : places)
        placeIds.push_back(place.key());
    // Asked last, when the reply and the ids have both been replaced and match each other.
    if (PosterBrowserDelegate* browser = house->posterBrowser(); browser && browser->checkRecievedPlaces())
        browser->changePlace();
    return true;
}

} // namespace vantor
