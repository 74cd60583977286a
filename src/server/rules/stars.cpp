/*
 * Makes a star in two steps: createStar writes its row, its varovozov row and its look, and
 * setUpStar adds money, house and clothes for a star that skips the game's own start-up. Gifts are
 * added to what is owed, not to the purse.
 */
#include "server/rules/stars.h"

#include "server/rules/belongings.h"
#include "server/rules/look.h"
#include "server/support/body.h"

namespace vantor::server {
namespace {

/// Far below what would overflow the game's 32-bit purse.
constexpr int mostOwed = 100'000'000;

// A size of 6 covers rows and columns 2 to 7: 36 floors, and six pieces on each of the two walls.
void layFirstHouse(World& world, StarId star, int size) {
    constexpr int plain = 2;
    for (int along = firstTile; along < firstTile + size; ++along) {
        for (int across = firstTile; across < firstTile + size; ++across)
            putRoomItem(world, star, {{along, across, Level::floor}, plain, Layer::floors});
        putRoomItem(world, star, {{wallTile, along, Level::lower}, plain, Layer::walls, 1});
        putRoomItem(world, star, {{along, wallTile, Level::lower}, plain, Layer::walls, 0});
    }
    // Tile 7 is the last of the smallest house, so the table fits in any size. It shares its tile
    // with a floor, which lies on another level.
    putRoomItem(world, star, {{7, 5, Level::lower}, 5, Layer::tables});
    // The upper level keeps this from replacing the wall piece laid at the same place on the lower
    // one.
    putRoomItem(world, star, {{wallTile, 4, Level::upper}, 2, Layer::doorsAndWindows, 1});
}

void storeFirstClothes(World& world, StarId star, const Look& look) {
    // The position is the clothing layer: shoes are 0, trousers 1, and so on to the mouth at 5.
    // Glasses and watch are absent, as the first look has none.
    const std::array byLayer{look.shoes, look.trousers, look.hair, look.shirt, look.eyes, look.mouth};
    int layer = 0;
    for (const Pick& pick : byLayer)
        store(world, star, {.isClothing = true, .item = pick.item, .layer = layer++, .colour = pick.colour});
}

} // namespace

StarId createStar(World& world, std::string_view name, std::string_view passwordHash, bool isMale) {
    const StarId star =
        world.db.insert("INSERT INTO stars (name, password_hash) VALUES (?, ?)", {name, passwordHash});
    // Later changes, such as a delivered package, are updates, which would change nothing without
    // this row.
    world.db.run("INSERT INTO varovozov (star) VALUES (?)", {star});
    saveLook(world, star, firstLook(isMale));
    return star;
}

void setUpStar(World& world, StarId star, const StarSetup& setup) {
    // Checked before the first write, so a bad size leaves the star as it was.
    if (setup.houseSize < firstHouseSize || setup.houseSize > largestHouseSize)
        throw BadRequest("house size");
    world.db.run("UPDATE stars SET fame = ?, coins = ?, dollars = ?, house_size = ? WHERE id = ?",
                 {setup.fame, setup.coins, setup.dollars, setup.houseSize, star});
    layFirstHouse(world, star, setup.houseSize);
    // The setup must name the same sex as createStar was given, or the stored hair would not be
    // the hair worn.
    storeFirstClothes(world, star, firstLook(setup.isMale));
}

bool isPlayer(World& world, StarId star) {
    return world.db.find("SELECT 1 FROM stars WHERE id = ? AND password_hash IS NOT NULL", {star})
        .has_value();
}

void owe(World& world, StarId star, int dollars, int coins) {
    // Each sum stops at the cap: 99,999,990 owed and 200 more make 100,000,000.
    world.db.run(R"(UPDATE stars SET dollars_owed = min(dollars_owed + ?2, ?4),
                                     coins_owed = min(coins_owed + ?3, ?4) WHERE id = ?1)",
                 {star, dollars, coins, mostOwed});
}

} // namespace vantor::server
