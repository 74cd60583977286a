/*
 * Keeps the two rows of each friendship in step: a request writes both, with the asker's side
 * already accepted, and the answer sets the other. Visits ask for both sides, through the view
 * mutual_friends. The time of the last jam moves to past_jams when a friendship ends, and comes
 * back with the next request.
 */
#include "server/rules/friendships.h"

namespace vantor::server {

bool requestFriendship(World& world, StarId from, StarId to) {
    // Rows that exist are ignored, so asking twice, or asking back, changes nothing and returns
    // false.
    return from != to && world.db.run(R"(
        INSERT OR IGNORE INTO friendships (star, friend, accepted, last_jam)
        VALUES (?1, ?2, 1, ifnull((SELECT last_jam FROM past_jams WHERE star = ?1 AND friend = ?2), 0)),
            (?2, ?1, 0, ifnull((SELECT last_jam FROM past_jams WHERE star = ?2 AND friend = ?1), 0)))",
                                      {from, to}) > 0;
}

void endFriendship(World& world, StarId star, StarId other) {
    // Else a friendship ended and made again would let both jam at once, and be paid again within the day.
    world.db.run(R"(
        INSERT INTO past_jams (star, friend, last_jam)
        SELECT star, friend, last_jam FROM friendships
        WHERE ((star = ?1 AND friend = ?2) OR (star = ?2 AND friend = ?1)) AND last_jam > 0
        ON CONFLICT DO UPDATE SET last_jam = max(last_jam, excluded.last_jam))",
                 {star, other});
    world.db.run("DELETE FROM friendships WHERE (star = ?1 AND friend = ?2) OR (star = ?2 AND friend = ?1)",
                 {star, other});
}

bool acceptFriendship(World& world, StarId star, StarId requester) {
    // The asker's own row is accepted from the start, so an asker who tries to accept its own
    // request matches no row.
    return world.db.run("UPDATE friendships SET accepted = 1 WHERE star = ? AND friend = ? AND NOT accepted",
                        {star, requester}) > 0;
}

bool areMutualFriends(World& world, StarId star, StarId other) {
    return world.db.find("SELECT 1 FROM mutual_friends WHERE star = ? AND friend = ?", {star, other})
        .has_value();
}

bool mayVisit(World& world, StarId visitor, StarId owner) {
    return visitor == owner || areMutualFriends(world, visitor, owner);
}

} // namespace vantor::server
