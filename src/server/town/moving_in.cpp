/*
 * Writes the residents into the database as stars with looks, furnished homes, songs and
 * friendships, and links each new star to them. Stars go in first, since songs and friendships
 * refer to their ids. Introducing a new star relies on the residents being there already.
 */
#include "server/town/moving_in.h"

#include "server/rules/friendships.h"
#include "server/town/residents.h"

namespace vantor::server {
namespace {

// The second call swaps the ids because it is the other star who accepts.
void makeFriends(World& world, StarId one, StarId other) {
    requestFriendship(world, one, other);
    acceptFriendship(world, other, one);
}

void moveIn(World& world, const Resident& resident) {
    // An empty social id is stored as NULL, so residents without one don't share a value.
    world.db.run(R"(INSERT INTO stars (id, name, friend_code, fb_id, fame, coins, dollars, house_size)
                    VALUES (?, ?, ?, nullif(?, ''), ?, ?, ?, ?))",
                 {resident.id, resident.name, resident.friendCode, resident.social.id, resident.fame,
                  resident.coins, resident.dollars, resident.home.size()});
    saveLook(world, resident.id, resident.look);
    for (const RoomItem& item : resident.home.items())
        putRoomItem(world, resident.id, item);
}

void recordSongs(World& world, const Resident& resident) {
    for (const Resident::Song& song : resident.songs) {
        // No columns are named, so the values must keep the table's own order.
        world.db.run("INSERT INTO songs VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {resident.id, song.title, song.genre, song.theme, song.sales, song.chart, song.band[0],
                      song.band[1], song.band[2], world.now});
        // A pair can come up repeatedly, as Roxy and Dex do.
        for (const StarId member : song.band)
            if (findResident(member))
                makeFriends(world, resident.id, member);
    }
}

} // namespace

void moveResidentsIn(World& world) {
    for (const Resident& resident : residents())
        moveIn(world, resident);
    // A second loop, because a band may name a resident who comes later in the list.
    for (const Resident& resident : residents())
        recordSongs(world, resident);
}

void introduceToResidents(World& world, StarId star) {
    makeFriends(world, star, firstFriend);
    for (const Resident& resident : residents())
        if (resident.asksFirst)
            requestFriendship(world, resident.id, star);
}

} // namespace vantor::server
