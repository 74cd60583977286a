/*
 * These tests hold the residents' built-in data against two measures: what a client gets when it
 * befriends one and looks at its house and songs, and what the game's data files allow. Only the
 * first test needs the server fixture; the others read each resident directly and look its items
 * up with entryOf. That helper has its own expectation, so a number that no file knows fails the
 * test that asked.
 */
#include "server/fixture.h"
#include "server/town/residents.h"

#include <pugixml.hpp>

#include <set>

namespace vantor::server::test {
namespace {

using Entry = std::map<std::string, int>;

/// An entry of one of the game's data files, counted from 0, with its values as numbers.
Entry entryOf(const std::string& file, int index) {
    // Parsed files last for the whole run. A file that is not found ends up as an empty document
    // through files[file] below, so its entries come out empty and the expectation fails.
    static std::map<std::string, pugi::xml_document> files;
    if (!files.contains(file)) {
        for (const auto& found : std::filesystem::recursive_directory_iterator(VANTOR_SERVER_TEST_ASSETS))
            if (found.path().filename() == file + ".plist")
                files[file].load_file(found.path().c_str());
    }
    // A plist puts a key and its value side by side as siblings. Index 3 finds the key item3, and
    // [1] takes only the nearest dict after it.
    const std::string keys =
        "/plist/dict/key[.='item" + std::to_string(index) + "']/following-sibling::dict[1]/key";
    Entry entry;
    for (const pugi::xpath_node& key : files[file].select_nodes(keys.c_str()))
        entry[key.node().child_value()] = key.node().next_sibling().text().as_int();
    EXPECT_FALSE(entry.empty()) << file << " has no entry " << index;
    return entry;
}

using Tile = std::pair<int, int>;

// Flood fill over the four neighbours; diagonals do not connect. The tile is erased before the
// recursion, which is what ends it. Whatever stays in the set could not be reached.
void walkAway(std::set<Tile>& free, Tile from) {
    if (free.erase(from) == 0)
        return;
    const auto [x, y] = from;
    for (const Tile& next : {Tile{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
        walkAway(free, next);
}

using Residents = ServerTest;

TEST_F(Residents, EachAcceptsARequestAndHasAHouseAndSongsToShow) {
    Player ada = join("Ada");
    EXPECT_GE(residents().size(), 7U);
    for (const Resident& resident : residents()) {
        SCOPED_TRACE(resident.name);
        const std::string id = std::to_string(resident.id);
        if (resident.asksFirst)
            ada.send("acceptFriend", body({{"user_id_friend", id}}));
        else
            ada.send("addFriendWithCode", body({{"friend_code", std::string(resident.friendCode)}}));
        EXPECT_GE(std::ranges::count(ada.houseOf(id).column("layer_id"), "4"), 2)
            << "instruments, for the jam game";
        EXPECT_EQ(ada.houseOf(id).size(), std::ssize(resident.home.items())) << "two items share a cell";
        EXPECT_GT(ada.songsOf(id).size(), 0);
    }
}

TEST(ResidentsHomes, KeepTheRulesOfTheShopAndCanBeWalkedThrough) {
    for (const Resident& resident : residents()) {
        std::set<Tile> free;
        std::set<Tile> surfaces;
        // The order of the items matters: a floor tile has to come before what stands on it, and a
        // table before what lies on top.
        for (const RoomItem& item : resident.home.items()) {
            const Tile tile{item.cell.x, item.cell.y};
            SCOPED_TRACE(std::string(resident.name) + " at " + testing::PrintToString(tile));
            // Homes count items from 1 and the files from 0, so item 1 is looked up as item0.
            Entry entry =
                entryOf("HouseItems_" + std::to_string(static_cast<int>(item.layer)), item.item - 1);
            const bool isOnWall = item.cell.x == wallTile || item.cell.y == wallTile;
            EXPECT_EQ(entry["multiColour"] != 0, item.colour >= 0);
            EXPECT_EQ(isOnWall, item.layer == Layer::walls || entry["isWindowLike"]);
            // Floor makes a tile walkable and furniture takes it away again. A second piece on the
            // same tile, or one with no floor, finds nothing to erase and fails.
            if (item.cell.level == Level::floor)
                free.insert(tile);
            else if (item.cell.level == Level::upper)
                EXPECT_TRUE(isOnWall || (entry["isUppable"] && surfaces.contains(tile)));
            else
                EXPECT_TRUE(isOnWall || free.erase(tile));
            if (entry["isTableLike"])
                surfaces.insert(tile);
        }
        walkAway(free, *free.begin());
        EXPECT_THAT(free, IsEmpty()) << resident.name << " has tiles that are walled in";
    }
}

TEST(ResidentsLooksAndSongs, ComeFromTheCatalogues) {
    for (const Resident& resident : residents()) {
        SCOPED_TRACE(resident.name);
        const Look& look = resident.look;
        // The position in this array is the number in the file's name, so hair, at 2, is checked
        // against ClothingItems_2. Reordering it would check against the wrong file.
        const std::array byLayer{look.shoes, look.trousers, look.hair,    look.shirt,
                                 look.eyes,  look.mouth,    look.glasses, look.watch};
        for (std::size_t layer = 0; layer < byLayer.size(); ++layer) {
            if (const Pick pick = byLayer[layer]; pick.item >= 0) {
                // Unlike the items of a home, a pick already counts from 0.
                Entry entry = entryOf("ClothingItems_" + std::to_string(layer), pick.item);
                EXPECT_EQ(entry["multiColour"] != 0, pick.colour >= 0) << "layer " << layer;
            }
        }
        for (const Resident::Song& song : resident.songs) {
            entryOf("SongGenres", song.genre);
            entryOf("SongThemes", song.theme);
        }
    }
}

} // namespace
} // namespace vantor::server::test
