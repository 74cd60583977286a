// The scripts that the game calls. Each returns its reply, or throws, and then nothing has changed.
#pragma once

#include "server/game_server.h"
#include "server/support/body.h"
#include "server/support/json.h"
#include "server/world.h"

#include <functional>
#include <optional>
#include <span>

namespace vantor::server {

/// The password work of a login or a new star, done before the database is taken: hashing takes tens of
/// milliseconds, and every other star would wait for it.
struct PasswordWork {
    /// A new star's password, hashed.
    std::string newHash;
    /// The stored hash that the login's password matched, if it matched one.
    std::optional<std::string> matchedHash;
    /// There was a stored hash, and the password did not match it.
    bool wrongPassword = false;

    bool matches(const std::string& stored) const { return matchedHash == stored; }
};

/// Reads what the password work needs under the database's lock.
using UnderLock = std::function<void(const std::function<void(World&)>&)>;

struct Request : World {
    std::string_view body;
    /// The star that is logged in.
    StarId star = 0;
    std::string session;
    PasswordCost passwordCost = PasswordCost::normal;
    PasswordWork passwords;

    Fields fields() const { return Fields::parse(body); }
    std::vector<Fields> list() const { return Fields::parseList(body); }
};

enum class Access { loggedIn, anyone };

struct Script {
    std::string_view name;
    std::string (*run)(Request&);
    Access access = Access::loggedIn;
    /// Runs first, outside the transaction; it may throw, as a script does.
    PasswordWork (*prepare)(std::string_view body, PasswordCost cost, const UnderLock& read) = nullptr;
};

std::span<const Script> allScripts();
const Script* findScript(std::string_view name);

// The game takes an empty reply for a failure, and repeats a failed request until it gives up and logs out.
// So a well-formed request that is not allowed, perhaps only because a friend has just left, gets `refused`
// or an empty list instead.
inline constexpr const char* done = "1";
inline constexpr const char* refused = "0";
inline constexpr const char* emptyList = "[]";

namespace scripts {

// account.cpp
PasswordWork hashNewPassword(std::string_view body, PasswordCost cost, const UnderLock& read);
std::string createUser(Request& request);
PasswordWork checkPassword(std::string_view body, PasswordCost cost, const UnderLock& read);
std::string login(Request& request);
std::string getPlayer(Request& request);
std::string updatePlayer(Request& request);

// storage.cpp
std::string getStorage(Request& request);
std::string addStorage(Request& request);
std::string removeStorage(Request& request);

// house.cpp
std::string getRoomItems(Request& request);
std::string setRoomItems(Request& request);
std::string moveRoomItems(Request& request);
std::string removeRoomItem(Request& request);
std::string getInteractions(Request& request);
std::string setInteraction(Request& request);

// friends.cpp
std::string getAllFriends(Request& request);
std::string addFriend(Request& request);
std::string addFriendWithCode(Request& request);
std::string setFriendCode(Request& request);
std::string getFBFriends(Request& request);
std::string acceptFriend(Request& request);
std::string acceptAllFriends(Request& request);
std::string deleteFriend(Request& request);
std::string startJam(Request& request);
std::string startJamAll(Request& request);
std::string getSongNews(Request& request);

// songs.cpp
std::string getAllSongs(Request& request);
std::string addSong(Request& request);

// posters.cpp
std::string getPosterLocations(Request& request);
std::string getAllPosters(Request& request);
std::string setPoster(Request& request);
std::string reclaimPoster(Request& request);

// objectives.cpp
std::string getObjectives(Request& request);
std::string setObjectives(Request& request);

// store.cpp
std::string getStoreItems(Request& request);
std::string addToLog(Request& request);

// varovozov.cpp
std::string getVaroVozovSettings(Request& request);
std::string activate(Request& request);
std::string changeTimes(Request& request);
std::string newPhoneNumber(Request& request);
std::string resendConfirm(Request& request);
std::string phoneConfirm(Request& request);
std::string removePhoneNumber(Request& request);
std::string finishBackstage(Request& request);

} // namespace scripts
} // namespace vantor::server
