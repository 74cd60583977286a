// Recorded songs and their bands.
#include "server/rules/friendships.h"
#include "server/rules/limits.h"
#include "server/rules/look.h"
#include "server/scripts/scripts.h"

#include <map>

namespace vantor::server::scripts {
namespace {

// Fills a place in the band that has no friend. A text that is no id reads as this same value.
constexpr StarId nobody = 0;

/// A friend who left while the song was being recorded drops out of the band; the song is kept.
StarId bandMember(Request& request, const Fields& fields, const char* key) {
    // A missing key throws here, so the body must name three places even when fewer friends
    // played.
    const StarId member = fields.starId(key);
    return areMutualFriends(request, request.star, member) ? member : nobody;
}

} // namespace

std::string getAllSongs(Request& request) {
    const StarId owner = request.fields().starId("user_id");
    if (!mayVisit(request, request.star, owner))
        return emptyList;

    // The same few friends play in most songs, so each is read once.
    const std::string memberStatement =
        "SELECT name, fame, version, " + lookColumns() + " FROM stars WHERE id = ?";
    // An id that has no star is kept too, as an empty optional, so it is not looked up again: for
    // the ids 7, 0, 7 the query runs twice.
    std::map<StarId, std::optional<Row>> members;
    // The reference it returns stays good while later ids are added, because a std::map does not
    // move its elements.
    const auto member = [&](StarId id) -> const std::optional<Row>& {
        auto [known, isNew] = members.try_emplace(id);
        if (isNew)
            known->second = request.db.find(memberStatement, {id});
        return known->second;
    };
    Json songs = Json::array();
    for (const Row& row : request.db.all(R"(
             SELECT title, genre, theme, sales, chart, friend1_id, friend2_id, friend3_id
             FROM songs WHERE star = ? ORDER BY id DESC LIMIT ?)",
                                         {owner, songsInHistory})) {
        Json song = Json::of(row);
        // A place whose star is not found gets no entry of its own, and the song is still listed.
        for (const std::string place : {"friend1", "friend2", "friend3"})
            if (const std::optional<Row>& found = member(row.integer(place + "_id")))
                song.set(place, Json::of(*found));
        songs.add(std::move(song));
    }
    return songs.print();
}

std::string addSong(Request& request) {
    const Fields fields = request.fields();
    // The values are read before the statement runs, so a bad field throws with nothing written.
    // The chart may be -1, while genre, theme and sales start at 0.
    request.db.run("INSERT INTO songs VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {request.star, fields.text("title"), fields.integer("genre", 0),
                    fields.integer("theme", 0), fields.integer("sales", 0), fields.integer("chart", -1),
                    bandMember(request, fields, "friend1_id"), bandMember(request, fields, "friend2_id"),
                    bandMember(request, fields, "friend3_id"), request.now});
    // Comes after the insert, so that the count takes in the new song.
    holdWithin(request, "SELECT count(*) FROM songs WHERE star = ?", request.star, mostSongs);
    return done;
}

} // namespace vantor::server::scripts
