// The rules of a house's tiles: where things may stand, where room is looked for, and how things move.
#include "support/game_test.h"
#include "support/log_capture.h"
#include "world/house/house_grid.h"

#include <optional>

namespace vantor::test {
namespace {

std::string named(Tile tile) {
    return format("(%d, %d)", tile.x, tile.y);
}

class HouseRules : public GameTest {
protected:
    HouseRules() {
        launch(); // for the catalogues
        grid.emplace(6);
        grid->furnishAsNew();
    }

    Ref<HouseItem> table(Tile tile) {
        auto item = HouseItem::withPlistIndex(1, HouseLayer::tableLike);
        item->isTableLike = true;
        grid->put(item, {tile, PlacementLevel::lower});
        return item;
    }
    Ref<HouseItem> cactus(bool isUppable, bool isDownable) {
        // The flags are set here so that the tests do not depend on what the catalogue says about
        // this item. The caller still has to put it on the grid, unlike a table.
        auto item = HouseItem::withPlistIndex(1, HouseLayer::upable);
        item->isUppable = isUppable;
        item->isDownable = isDownable;
        item->isTableLike = false;
        return item;
    }

    // Optional because it can only be made after launch(), and because a test can start over with
    // emplace(), which gives a grid without the furniture of furnishAsNew().
    std::optional<HouseGrid> grid;
};

TEST_F(HouseRules, TilesAreInsideOrOnAWallByTheHouseSize) {
    // A house of size 6 has its inside at 2 to 7 on both axes, since 2 + 6 - 1 = 7. The walls have
    // one coordinate at 1 and the other from 2 to 7, so the corner (1, 1) is neither.
    for (const auto& [tile, inside, wall] : {std::tuple{Tile{2, 2}, true, false},
                                             {Tile{7, 7}, true, false},
                                             {Tile{8, 2}, false, false},
                                             {Tile{1, 4}, false, true},
                                             {Tile{4, 1}, false, true},
                                             {Tile{2, 1}, false, true},
                                             {Tile{1, 1}, false, false},
                                             {Tile{1, 8}, false, false},
                                             {Tile{-1, 3}, false, false}}) {
        EXPECT_EQ(grid->isInside(tile), inside) << named(tile);
        EXPECT_EQ(grid->isWall(tile), wall) << named(tile);
    }
}

TEST_F(HouseRules, RoomIsLookedForFromTheFarCornerAndOnTablesLast) {
    // 36 matches the 6 by 6 tiles inside, and 12 the two walls of 6 tiles each.
    EXPECT_EQ(grid->items().size(), 36u + 12u + 2u);
    const auto plant = cactus(true, true);
    EXPECT_EQ(grid->findBlankCoordForItem(*plant), (HouseGrid::Spot{{7, 7}, PlacementLevel::lower}));
    // The search puts nothing down, so (7, 7) is still blank here and is passed over only because
    // it is given as the second argument. Next comes (7, 6): y shrinks before x does.
    EXPECT_EQ(grid->findBlankCoordForItem(*plant, Tile{7, 7}),
              (HouseGrid::Spot{{7, 6}, PlacementLevel::lower}));

    auto window = HouseItem::withPlistIndex(2, HouseLayer::doorsAndWindows);
    window->isWindowLike = true;
    EXPECT_EQ(grid->findBlankCoordForItem(*window), (HouseGrid::Spot{{7, 1}, PlacementLevel::upper}));

    // With every tile taken by a table, only what may stand on one finds room.
    for (int x = 2; x <= 7; ++x) {
        for (int y = 2; y <= 7; ++y)
            table({x, y});
    }
    EXPECT_EQ(grid->findBlankCoordForItem(*plant), (HouseGrid::Spot{{7, 7}, PlacementLevel::upper}));
    // The upper level is blank above each table, but without isUppable it does not count as room.
    EXPECT_EQ(grid->findBlankCoordForItem(*cactus(false, true)), std::nullopt);
    EXPECT_EQ(grid->findBlankCoordForRubbish({2, 2}), std::nullopt);
}

TEST_F(HouseRules, AnotherFloorGoesRoundTheLastInRingsRowByRow) {
    const auto carpet = HouseItem::withPlistIndex(1, HouseLayer::floors, 0, 2);
    const Tile from{4, 4};
    grid->put(HouseItem::withPlistIndex(1, HouseLayer::floors, 0, 2), {from, PlacementLevel::floor});
    // First come the eight tiles round (4, 4), then the next ring, starting at its corner (2, 2).
    // The put at the end of each round makes the next search go one tile further.
    for (const Tile expected : {Tile{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}, {2, 2}}) {
        const auto spot = grid->findRebuyCoordForItem(*carpet, from);
        ASSERT_TRUE(spot);
        EXPECT_EQ(named(spot->tile), named(expected));
        grid->put(HouseItem::withPlistIndex(1, HouseLayer::floors, 0, 2),
                  {spot->tile, PlacementLevel::floor});
    }
}

TEST_F(HouseRules, RubbishLandsBesideTheStarInAFixedOrder) {
    // Of the tiles round (2, 2), only these three are inside the house. Once tables fill them
    // there is no result, even if there is room further off, and the star's own tile is not
    // offered.
    for (const Tile expected : {Tile{3, 2}, {3, 3}, {2, 3}}) {
        const auto tile = grid->findBlankCoordForRubbish({2, 2});
        ASSERT_TRUE(tile);
        EXPECT_EQ(named(*tile), named(expected));
        table(*tile);
    }
    EXPECT_EQ(grid->findBlankCoordForRubbish({2, 2}), std::nullopt);
}

TEST_F(HouseRules, ThingsComeDownFromTablesAndGoUpOnlyWhenTheyMay) {
    // down is the result of going from the table at (5, 5) to the bare tile (3, 3), and up that of
    // going from the floor to the table at (6, 6). put() does not ask for isUppable: in the third
    // row the cactus starts on a table that move() would not let it onto.
    for (const auto& [isUppable, isDownable, down, up] :
         {std::tuple{true, true, MoveResult::movedDown, MoveResult::movedUp},
          {true, false, MoveResult::refused, MoveResult::movedUp},
          {false, true, MoveResult::movedDown, MoveResult::refused}}) {
        grid.emplace(6);
        table({5, 5});
        table({6, 6});
        const auto onTable = cactus(isUppable, isDownable);
        grid->put(onTable, {{5, 5}, PlacementLevel::upper});
        EXPECT_EQ(grid->move(onTable, {3, 3}), down) << isUppable << isDownable;
        const auto onFloor = cactus(isUppable, isDownable);
        grid->put(onFloor, {{4, 4}, PlacementLevel::lower});
        EXPECT_EQ(grid->move(onFloor, {6, 6}), up) << isUppable << isDownable;
    }

    // A table takes what stands on it along.
    grid.emplace(6);
    const auto moved = table({5, 5});
    const auto load = cactus(true, true);
    grid->put(load, {{5, 5}, PlacementLevel::upper});
    EXPECT_EQ(grid->move(moved, {6, 6}), MoveResult::moved);
    EXPECT_EQ(grid->at({6, 6}, PlacementLevel::upper), load.get());
    EXPECT_TRUE(grid->isBlank({5, 5}, PlacementLevel::upper));
}

TEST_F(HouseRules, AMoveOntoATakenTileSaysWhatItFindsThereInOrder) {
    grid->put(cactus(false, false), {{3, 3}, PlacementLevel::lower});
    table({5, 5});
    grid->put(cactus(true, true), {{5, 5}, PlacementLevel::upper});
    table({6, 6});
    table({4, 4});
    const auto load = cactus(true, true);
    grid->put(load, {{4, 4}, PlacementLevel::upper});
    using Lines = std::vector<std::string>;
    // The rows share one load, so their order matters: three refusals leave it at (4, 4), the
    // fourth row takes it to the table at (6, 6), and the fifth brings it down from there. At (4,
    // 4) the load itself fills the upper level, so the move is refused as it is at (5, 5).
    for (const auto& [to, lines, result] :
         {std::tuple{Tile{5, 5}, Lines{"Lower item is a table"}, MoveResult::refused},
          {Tile{4, 4}, Lines{"Lower item is a table"}, MoveResult::refused},
          {Tile{3, 3}, Lines{"Upper item blank"}, MoveResult::refused},
          {Tile{6, 6}, Lines{"Upper item blank", "Lower item is a table"}, MoveResult::moved},
          {Tile{2, 2}, Lines{"Lower item is blank"}, MoveResult::movedDown}}) {
        // A new capture for each round keeps the lines of earlier moves out of the comparison.
        const LogCapture log;
        EXPECT_EQ(grid->move(load, to), result) << named(to);
        EXPECT_EQ(log.lines, lines) << named(to);
    }
}

} // namespace
} // namespace vantor::test
