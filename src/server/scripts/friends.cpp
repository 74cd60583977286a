// Friends, friend codes and jams.
#include "server/rules/friendships.h"
#include "server/rules/look.h"
#include "server/scripts/scripts.h"
#include "server/town/residents.h"

namespace vantor::server::scripts {
namespace {

constexpr const char* noSuchStar = R"([{"user_id":"-1","name":"","fame":"0"}])";
constexpr const char* alreadyFriends = R"([{"user_id":"-2","name":"","fame":"0"}])";

bool isFriendCode(std::string_view code) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return code.size() >= 3 && code.size() <= 9 && code.find_first_not_of(allowed) == std::string_view::npos;
}

std::string askToBeFriends(Request& request, StarId other) {
    const auto found = request.db.all("SELECT id AS user_id, name, fame FROM stars WHERE id = ?", {other});
    if (found.empty())
        return noSuchStar;
    if (!requestFriendship(request, request.star, other))
        return alreadyFriends;
    if (findResident(other))
        acceptFriendship(request, other, request.star);
    return Json::of(found).print();
}

void oweJam(World& world, StarId host, StarId guest) {
    world.db.run("UPDATE friendships SET jams_owed = jams_owed + 1 WHERE star = ? AND friend = ?",
                 {host, guest});
}

/// Counts once a day, however often the game reports it.
bool jam(Request& request, StarId host) {
    if (!areMutualFriends(request, request.star, host) ||
        request.db.run(
            "UPDATE friendships SET last_jam = ?1 WHERE star = ?2 AND friend = ?3 AND last_jam <= ?4",
            {request.now, request.star, host, request.now - day}) == 0)
        return false;

    const Resident* resident = findResident(host);
    if (!resident)
        oweJam(request, host, request.star);
    else if (resident->jamsBack)
        oweJam(request, request.star, host);
    return true;
}

} // namespace

std::string getAllFriends(Request& request) {
    // The list tells the jams that it notes as told: all that are owed, unless the disk refuses the note.
    if (!request.writesRefused)
        request.db.run(
            "UPDATE friendships SET jams_told = jams_owed WHERE star = ? AND jams_told != jams_owed",
            {request.star});
    const auto rows = request.db.all(R"(
        SELECT stars.id AS user_id, '' AS of_id, name, house_size, fame, coins, dollars, version,
            theirs.accepted AS friendAccepted, mine.accepted AS userAccepted,
            mine.last_jam AS last_time_jammed, mine.jams_told AS num_jams, sparkle AS sp_highlight,
            (SELECT count(*) FROM songs WHERE star = stars.id) AS num_songs,
            (SELECT count(*) FROM mutual_friends WHERE star = stars.id) AS num_friends,
            (SELECT count(*) FROM posters WHERE star = stars.id) AS num_posters, )" +
                                         lookColumns() + R"(
        FROM friendships mine
        JOIN friendships theirs ON theirs.star = mine.friend AND theirs.friend = mine.star
        JOIN stars ON stars.id = mine.friend
        LEFT JOIN varovozov ON varovozov.star = stars.id
        WHERE mine.star = ? ORDER BY mine.rowid)",
                                     {request.star});
    return Json::of(rows, {"sp_highlight"}).print();
}

/// The game reads nothing of this reply. But it asks right after it has turned the friend list's jams into
/// news, and at no other time, whereas the friends screen loads that list too and pays for none of them.
std::string getSongNews(Request& request) {
    request.db.run("UPDATE friendships SET jams_owed = jams_owed - jams_told, jams_told = 0 WHERE star = ? "
                   "AND jams_told > 0",
                   {request.star});
    return emptyList;
}

std::string addFriend(Request& request) {
    return askToBeFriends(request, request.fields().starId("friend_id"));
}

std::string addFriendWithCode(Request& request) {
    const auto owner =
        request.db.find("SELECT id FROM stars WHERE friend_code = ?", {request.fields().text("friend_code")});
    return owner ? askToBeFriends(request, owner->integer("id")) : noSuchStar;
}

std::string setFriendCode(Request& request) {
    std::string code(request.fields().text("friend_code"));
    if (!isFriendCode(code))
        throw BadRequest("friend_code");
    // The reply is the bare code, and this one would read as a failed request.
    if (code == failureReply ||
        request.db.run("UPDATE OR IGNORE stars SET friend_code = ? WHERE id = ?", {code, request.star}) == 0)
        return refused;
    return code;
}

std::string getFBFriends(Request& request) {
    Json found = Json::array();
    for (const Fields& entry : request.list())
        if (const auto star = request.db.find("SELECT id AS user_id, name, fb_id FROM stars WHERE fb_id = ? "
                                              "AND id != ? ORDER BY id LIMIT 1",
                                              {entry.text("fb_id"), request.star}))
            found.add(Json::of(*star));
    return found.print();
}

std::string acceptFriend(Request& request) {
    return acceptFriendship(request, request.star, request.fields().starId("user_id_friend")) ? done
                                                                                              : refused;
}

std::string acceptAllFriends(Request& request) {
    for (const Fields& entry : request.list())
        acceptFriendship(request, request.star, entry.starId("user_id"));
    return done;
}

std::string deleteFriend(Request& request) {
    const StarId other = request.fields().starId("user_id2");
    // The game asks for an empty friend list again and again, so the first friend stays.
    if (other == firstFriend)
        return refused;
    endFriendship(request, request.star, other);
    return done;
}

std::string startJam(Request& request) {
    return jam(request, request.fields().starId("friend_id")) ? done : refused;
}

std::string startJamAll(Request& request) {
    for (const Fields& entry : request.list())
        jam(request, entry.starId("friend_id"));
    return done;
}

} // namespace vantor::server::scripts
