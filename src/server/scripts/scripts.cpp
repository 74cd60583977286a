/*
 * Pairs the name of each script with the function that answers it, in one table fixed at compile
 * time. One function hands out the whole table, the other looks up a single row by name. Both
 * refer to the table itself and copy nothing, so what they return stays valid as long as the
 * program runs.
 */
#include "server/scripts/scripts.h"

#include <algorithm>
#include <array>

namespace vantor::server {
namespace {

using namespace scripts;

// A new account or a login has no session to show yet, so these two rows admit anyone. Their last
// column names the password work whose result the script reads from request.passwords: createUser
// takes newHash from it, and login compares the stored hash with it. The other rows leave both
// columns at their defaults.
constexpr auto table = std::to_array<Script>({
    {"createUser.php", createUser, Access::anyone, hashNewPassword},
    {"login.php", login, Access::anyone, checkPassword},
    {"getPlayer.php", getPlayer},
    {"updatePlayer.php", updatePlayer},

    {"getStorage.php", getStorage},
    {"addStorage.php", addStorage},
    {"removeStorage.php", removeStorage},

    {"getRoomItems.php", getRoomItems},
    {"setRoomItems.php", setRoomItems},
    {"moveRoomItems.php", moveRoomItems},
    {"removeRoomItem.php", removeRoomItem},
    {"getInteractions.php", getInteractions},
    {"setInteraction.php", setInteraction},

    {"getAllFriends.php", getAllFriends},
    {"addFriend.php", addFriend},
    {"addFriendWithCode.php", addFriendWithCode},
    {"setFriendCode.php", setFriendCode},
    {"getFBFriends.php", getFBFriends},
    {"acceptFriend.php", acceptFriend},
    {"acceptAllFriends.php", acceptAllFriends},
    {"deleteFriend.php", deleteFriend},
    {"startJam.php", startJam},
    {"startJamAll.php", startJamAll},
    {"getSongNews.php", getSongNews},

    {"getAllSongs.php", getAllSongs},
    {"addSong.php", addSong},

    {"getPosterLocations.php", getPosterLocations},
    {"getAllPosters.php", getAllPosters},
    {"setPoster.php", setPoster},
    {"reclaimPoster.php", reclaimPoster},

    {"getObjectives.php", getObjectives},
    {"setObjectives.php", setObjectives},

    {"getStoreItems.php", getStoreItems},
    {"addToLog.php", addToLog},

    {"spm_getVaroVozovSettings.php", getVaroVozovSettings},
    {"spm_activate.php", activate},
    {"spm_changeTimes.php", changeTimes},
    {"spm_newPhoneNumber.php", newPhoneNumber},
    {"spm_resendConfirm.php", resendConfirm},
    {"spm_phoneConfirm.php", phoneConfirm},
    {"spm_removePhoneNumber.php", removePhoneNumber},
    {"spm_finishBackstage.php", finishBackstage},
});

} // namespace

std::span<const Script> allScripts() {
    return table;
}

const Script* findScript(std::string_view name) {
    // The whole name has to match, ending and case included: "login.php" is found, "login" is not.
    // An unknown name gives null, which the caller has to check.
    const auto found = std::ranges::find(table, name, &Script::name);
    return found == table.end() ? nullptr : &*found;
}

} // namespace vantor::server
