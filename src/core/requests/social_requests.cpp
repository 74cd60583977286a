// Friends, jams, songs and posters.
#include "core/app_core_layer.h"
#include "core/requests/bodies.h"

#include <algorithm>
#include <utility>

namespace vantor {
namespace {

/// A jam with everyone names friends by bare numbers; any other id is quoted so that the body stays JSON.
EngineString jamEntry(const EngineString& userId) {
    // Stripping the digits from "123" leaves nothing, so it goes out bare as {"friend_id":123},
    // while "a12" leaves "a" and is quoted. An empty id would also leave nothing, hence the
    // separate test; without it the body would have no value after the colon.
    const bool isNumber = !userId.empty() && userId.stringByRemovingCharacterInSet("0123456789").empty();
    return isNumber ? format(R"({"friend_id":%s})", userId) : objectWith("friend_id", userId);
}

} // namespace

void AppCoreLayer::server_getAllFriends() {
    request("getAllFriends.php", {}, &AppCoreLayer::getAllFriendsLoadedData);
}

// Adding by id and adding by code differ in address and key but end in the same reply handler, so
// a change to that handler affects both.
void AppCoreLayer::server_addFriendWithUserId(const EngineString& userId) {
    request("addFriend.php", objectWith("friend_id", userId), &AppCoreLayer::addFriendLoadedData);
}

void AppCoreLayer::server_addFriendWithCode(const EngineString& code) {
    request("addFriendWithCode.php", objectWith("friend_code", code), &AppCoreLayer::addFriendLoadedData);
}

void AppCoreLayer::server_setUserFriendCode(const EngineString& code) {
    request("setFriendCode.php", objectWith("friend_code", code), &AppCoreLayer::setFriendCodeLoadedData);
}

void AppCoreLayer::server_deleteFriendWithUserId(const EngineString& userId) {
    request("deleteFriend.php", objectWith("user_id2", userId), &AppCoreLayer::deleteFriendLoadedData);
}

void AppCoreLayer::server_acceptFriendWithUserId(const EngineString& userId) {
    request("acceptFriend.php", objectWith("user_id_friend", userId), &AppCoreLayer::deleteFriendLoadedData);
}

void AppCoreLayer::server_acceptAllFriendsWithUserIds(const std::vector<EngineString>& userIds) {
    request("acceptAllFriends.php",
            arrayOf(userIds, [](const EngineString& id) { return objectWith("user_id", id); }),
            &AppCoreLayer::acceptAllFriendsLoadedData);
}

void AppCoreLayer::server_jamWithUser(const EngineString& userId) {
    request("startJam.php", objectWith("friend_id", userId));
}

void AppCoreLayer::server_jamAllFriendsWithUserIds(const std::vector<EngineString>& userIds) {
    // The loop runs over friends, not over the ids, so an id without a friend record adds nothing
    // to the reward but still goes into the body. With ids 5 and 9 and only 5 among the friends,
    // one friend is counted and two entries are sent.
    for (Player* star : friends) {
        if (std::ranges::find(userIds, star->userId) == userIds.end())
            continue;
        star->lastTimeJammed = getServerNowTime(); // so that the same jam cannot be bought twice meanwhile
        // The reward is added to, not set, so it has to be cleared before an unrelated jam;
        // forgetStarsBelongings does so when the star changes.
        jamAllReward_.coins += jamCoinsWith(*star);
        ++jamAllReward_.friends;
    }
    request("startJamAll.php", arrayOf(userIds, jamEntry), &AppCoreLayer::jamAllFriendsLoadedData);
}

void AppCoreLayer::server_getFBFriendsWithArray(const ObjectArray<FBFriend>& contacts) {
    request("getFBFriends.php",
            arrayOf(contacts, [](const FBFriend* contact) { return objectWith("fb_id", contact->uid); }),
            &AppCoreLayer::getFBFriendsLoadedData);
}

void AppCoreLayer::server_getAllSongsForUser(const EngineString& userId) {
    request("getAllSongs.php", objectWith("user_id", userId), &AppCoreLayer::getAllSongsLoadedData);
}

void AppCoreLayer::checkStudioObjectivesGetSongs() {
    // The exchange raises the flag and tests its old value in one step, so further calls send
    // nothing while it is up. The address is the same as for the song list, but the reply goes to
    // a different handler.
    if (!std::exchange(studioCheckPending_, true))
        request("getAllSongs.php", objectWith("user_id", player->userId),
                &AppCoreLayer::studioSongsLoadedData);
}

void AppCoreLayer::server_addSong(const Song& song) {
    // The body is built in three pieces. This one and each friend entry end with a comma, and the
    // last piece closes the brace, so a new field must keep to that pattern.
    EngineString body = format(R"({"genre":"%d","theme":"%d","title":"%s","sales":"%d","chart":"%d",)",
                               song.genre, song.theme, jsonEscaped(song.title), song.sales, song.chart);
    for (int place = 0; place < Song::bandPlaces; ++place) {
        // The band is read only below its size, and the places left over send "0". A band of two
        // fills friend1_id and friend2_id, and any later place is sent as empty.
        const EngineString userId = place < song.getBandSize() ? song.band[place]->userId : "0";
        body.appendFormat(R"("friend%d_id":"%s",)", place + 1, jsonEscaped(userId));
    }
    body += R"("instr1":"0","instr2":"0","instr3":"0","instr4":"0"})";
    request("addSong.php", body, &AppCoreLayer::addSongLoadedData);
}

void AppCoreLayer::server_getSongAppearances() {
    request("getSongNews.php", {}, &AppCoreLayer::getSongAppearancesLoadedData);
}

void AppCoreLayer::server_getAllPosters() {
    request("getAllPosters.php", {}, &AppCoreLayer::getAllPostersLoadedData);
}

void AppCoreLayer::server_ReclaimPoster(int posterId) {
    request("reclaimPoster.php", format(R"({"poster_id":"%d"})", posterId),
            &AppCoreLayer::reclaimPosterLoadedData);
}

void AppCoreLayer::getPlacesList(double latitude, double longitude) {
    request("getPosterLocations.php", format(R"({"lat":"%f", "lon":"%f"})", latitude, longitude),
            &AppCoreLayer::getPosterLocationsLoadedData);
}

} // namespace vantor
