// Posters, and the places where they hang.
#include "server/rules/look.h"
#include "server/scripts/scripts.h"
#include "server/town/places.h"

namespace vantor::server::scripts {
namespace {

/// A poster that is pushed further down than this has been taken off the wall.
constexpr int postersPerPlace = 4;

// The game draws a tree behind a place whose post id has an odd number of billions, else a wall.
constexpr std::int64_t treePostId = 1'000'000'001;
constexpr std::int64_t wallPostId = 1;

constexpr Seconds soonestRival = 4 * hour;
constexpr Seconds latestRival = 20 * hour;

void bringToFront(Database& db, const std::string& place, StarId star, Seconds time) {
    const Row changed = db.one("UPDATE places SET change_count = change_count + 1, rival_due = NULL WHERE id "
                               "= ? RETURNING change_count",
                               {place});
    db.run("UPDATE posters SET turn = ?, first_at = ? WHERE place = ? AND star = ?",
           {changed.integer("change_count"), time, place, star});
}

/// A star has one poster at a place, so this replaces an earlier one.
void hang(Database& db, const std::string& place, StarId star, int design, bool addFriend, Seconds time) {
    db.run(R"(INSERT INTO posters (place, star, design, add_friend, placed_at) VALUES (?1, ?2, ?3, ?4, ?5)
              ON CONFLICT DO UPDATE SET design = ?3, add_friend = ?4, placed_at = ?5)",
           {place, star, design, addFriend, time});
    bringToFront(db, place, star, time);
}

/// A place enters the database when somebody first comes near it.
void discover(World& world, const Place& place) {
    if (world.db.run("INSERT OR IGNORE INTO places (id, name, change_count) VALUES (?, ?, ?)",
                     {place.id, place.name, place.changeCount}) > 0)
        for (const Place::Poster& poster : place.posters)
            hang(world.db, place.id, poster.owner, poster.design, true, world.now - poster.age);
}

/// Some hours after a player takes a first position, a resident takes it back. Without that, somebody who
/// plays alone would never have a poster to reclaim.
void provokeRival(World& world, const std::string& place) {
    world.db.run("UPDATE places SET rival_due = ? WHERE id = ?",
                 {world.sometimeIn(soonestRival, latestRival), place});
}

void letRivalsAnswer(World& world) {
    for (const Row& place :
         world.db.all("SELECT id, rival_due FROM places WHERE rival_due <= ?", {world.now})) {
        const Row rival = world.db.one(R"(
            SELECT star FROM posters JOIN stars ON stars.id = star
            WHERE place = ? AND password_hash IS NULL ORDER BY turn DESC LIMIT 1)",
                                       {place.text("id")});
        bringToFront(world.db, place.text("id"), rival.integer("star"), place.integer("rival_due"));
    }
}

Json postersAt(World& world, const Place& place) {
    const auto rows = world.db.all(R"(
        SELECT places.name, ? AS post_id, change_count, posters.id AS poster_id, design, add_friend,
            placed_at AS timestamp, star AS user_id, stars.name AS user_name, fame, version, )" +
                                       lookColumns() + R"(
        FROM posters JOIN places ON places.id = place JOIN stars ON stars.id = star
        WHERE place = ? ORDER BY turn DESC LIMIT ?)",
                                   {place.isOutdoors ? treePostId : wallPostId, place.id, postersPerPlace});
    return Json::of(rows, {"post_id", "change_count"});
}

} // namespace

std::string getPosterLocations(Request& request) {
    const Fields fields = request.fields();
    letRivalsAnswer(request);
    Json reply = Json::object();
    for (const Place& place : placesNear(fields.decimal("lat", -90, 90), fields.decimal("lon", -180, 180))) {
        discover(request, place);
        reply.set(place.id, postersAt(request, place));
    }
    return reply.print();
}

std::string getAllPosters(Request& request) {
    // The rivals can wait for a disk that takes writes; the list shows the walls as they are kept.
    if (!request.writesRefused)
        letRivalsAnswer(request);
    const auto rows = request.db.all(R"(
        SELECT *, p < ? AS a FROM (
            SELECT mine.id AS pi, place AS fi, name AS n, change_count AS cc, design AS d, placed_at AS t,
                placed_at AS lc, first_at AS fp,
                (SELECT count(*) FROM posters WHERE place = mine.place AND turn > mine.turn) AS p
            FROM posters mine JOIN places ON places.id = place WHERE star = ?)
        ORDER BY pi)",
                                     {postersPerPlace, request.star});
    return Json::of(rows, {"cc", "a"}).print();
}

/// The body also names the place, but the server knows its own places better.
std::string setPoster(Request& request) {
    const Fields fields = request.fields();
    const std::string place(fields.text("foursquare_id"));
    if (!request.db.find("SELECT 1 FROM places WHERE id = ?", {place}))
        throw BadRequest("no such place");
    letRivalsAnswer(request);
    hang(request.db, place, request.star, fields.integer("design", 1, posterDesigns),
         fields.flag("add_friend"), request.now);
    provokeRival(request, place);
    return done;
}

std::string reclaimPoster(Request& request) {
    const auto poster = request.db.find("SELECT place FROM posters WHERE id = ? AND star = ?",
                                        {request.fields().integer("poster_id"), request.star});
    if (!poster)
        return refused;
    letRivalsAnswer(request);
    bringToFront(request.db, poster->text("place"), request.star, request.now);
    provokeRival(request, poster->text("place"));
    return done;
}

} // namespace vantor::server::scripts
