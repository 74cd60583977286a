// The map's rules that need no nodes: coordinates, depth, paths, taps and the camera.
#include "world/map/map_camera.h"
#include "world/map/map_geometry.h"
#include "world/map/path_finder.h"
#include "world/map/tap_rule.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(MapGeometry, EveryPointOfADiamondBelongsToItsTile) {
    EXPECT_EQ(tileCoordToTileCorner({0, 0}), Point(440, 440));
    // Both corners fit steps of (-40, -20) for x and (40, -20) for y: 440 - 7 * 40 + 5 * 40 = 360,
    // and 440 - 12 * 20 = 200.
    EXPECT_EQ(tileCoordToTileCorner({7, 5}), Point(360, 200));
    for (const Tile tile : allTiles) {
        // The points lie just inside a diamond that reaches 40 sideways and 20 up and down: 19 /
        // 20 = 0.95 and 37 / 40 + 1 / 20 = 0.975, both below 1. y grows upwards, so a negative
        // offset is in the lower half.
        for (const Point offset : {Point{0, 19}, {0, -19}, {37, 1}, {-37, -1}}) {
            EXPECT_EQ(mapPointToTileCoord(tileCentre(tile) + offset), tile);
            EXPECT_EQ(isInLowerHalfOfTile(tileCentre(tile) + offset), offset.y < 0);
        }
    }
    // One tile beyond the low edge of x still counts as x 0, while two beyond it is off the grid.
    EXPECT_EQ(mapPointToTileCoord(tileCentre({-1, 4})), (Tile{0, 4}));
    EXPECT_FALSE(mapPointToTileCoord(tileCentre({-2, 4})).isOnGrid());
    EXPECT_FALSE(mapPointToTileCoord(tileCentre({4, 12})).isOnGrid());
}

TEST(MapGeometry, AStarIsBetweenTheRowsOfFurnitureAtEveryPointOfAStep) {
    const Point from = tileCoordToTileCorner({4, 4});
    const Point way = tileCoordToTileCorner({5, 4}) - from;
    for (const float part : {0.01f, 0.5f, 0.99f, 1.0f}) {
        const float star = depth::ofAvatar(from + way * part);
        EXPECT_GT(star, depth::ofTile({5, 3})) << part;
        EXPECT_LT(star, depth::ofTile({4, 5})) << part;
    }
    // At rest the star is compared with its neighbour (4, 3). The bound (5, 3) holds only once the
    // step has begun, so the loop starts at 0.01 and not at 0.
    EXPECT_GT(depth::ofAvatar(from), depth::ofTile({4, 3}));
    EXPECT_LT(depth::ofAvatar(from), depth::ofTile({4, 5}));
}

TEST(PathFinder, TakesAShortestWayInAFixedOrderOfPreference) {
    // A path includes its start and its end, and is the start alone when the end cannot be
    // reached. The rows fit one order of trying neighbours: smaller y, smaller x, larger x, larger
    // y. So the way round (3, 4) goes by x 2 and not by x 4, which is just as long.
    const struct {
        const char* name;
        Tile start;
        Tile end;
        std::vector<Tile> blocked;
        std::deque<Tile> path;
    } cases[]{
        {"straight", {3, 3}, {3, 6}, {}, {{3, 3}, {3, 4}, {3, 5}, {3, 6}}},
        {"x before growing y", {3, 3}, {4, 4}, {}, {{3, 3}, {4, 3}, {4, 4}}},
        {"shrinking y before x", {3, 3}, {2, 2}, {}, {{3, 3}, {3, 2}, {2, 2}}},
        {"round a table", {3, 3}, {3, 5}, {{3, 4}}, {{3, 3}, {2, 3}, {2, 4}, {2, 5}, {3, 5}}},
        {"onto a table", {3, 3}, {3, 4}, {{3, 4}}, {{3, 3}}},
        {"no way round off the grid", {3, 3}, {0, 0}, {{0, 1}, {1, 0}}, {{3, 3}}},
    };
    for (const auto& each : cases) {
        const auto isFree = [&](Tile tile) { return std::ranges::count(each.blocked, tile) == 0; };
        EXPECT_EQ(findPath(each.start, each.end, isFree), each.path) << each.name;
    }
}

TEST(TapRule, WhatIsRaisedOnTheTileBelowComesFirst) {
    constexpr TileContents floor{.isInside = true};
    constexpr TileContents table{.isInside = true, .hasLower = true};
    constexpr TileContents laidTable{.isInside = true, .hasLower = true, .hasUpper = true};
    constexpr TileContents wall{.hasLower = true};
    constexpr TileContents window{.hasLower = true, .hasUpper = true, .upperIsWindow = true};
    using enum TapTarget;
    // A laid table on the tile below wins only in the lower half of the tapped tile, and a bare
    // table there does not win at all. A window below an empty tile wins in both halves. A wall
    // without a window counts as ground although hasLower is set.
    const struct {
        TileContents tapped;
        TileContents below;
        TapTarget inUpperHalf;
        TapTarget inLowerHalf;
    } cases[]{
        {floor, table, ground, ground},
        {floor, laidTable, ground, upperItemBelow},
        {table, laidTable, lowerItem, upperItemBelow},
        {laidTable, floor, lowerItem, lowerItem},
        {{}, window, upperItemBelow, upperItemBelow},
        {window, laidTable, upperItem, upperItemBelow},
        {wall, floor, ground, ground},
    };
    for (const auto& each : cases) {
        // The rows have no names, so a failure prints the index of the row. This needs each to be
        // a reference into cases, not a copy.
        EXPECT_EQ(tapTarget(each.tapped, each.below, false), each.inUpperHalf) << &each - cases;
        EXPECT_EQ(tapTarget(each.tapped, each.below, true), each.inLowerHalf) << &each - cases;
    }
}

TEST(TapRule, TheTutorialOpensOnlyTheMenuThatItAsksFor) {
    HouseItem box;
    box.layerId = HouseLayer::tableLike;
    box.plistIndex = 5;
    HouseItem microphone;
    microphone.layerId = HouseLayer::instruments;
    microphone.plistIndex = 3;
    for (const auto& [stage, opensBox, opensMicrophone] : {std::tuple{-1, true, true},
                                                           {0, false, false},
                                                           {5, false, false},
                                                           {6, false, true},
                                                           {7, true, false},
                                                           {8, true, true},
                                                           {10, false, true}}) {
        EXPECT_EQ(tutorialAllowsItemMenu(stage, box), opensBox) << stage;
        EXPECT_EQ(tutorialAllowsItemMenu(stage, microphone), opensMicrophone) << stage;
    }
}

TEST(MapCamera, ZoomStopsAtItsLimitsAndNarrowsThePan) {
    const struct {
        float asked;
        float zoom;
        Point lowest;
        Point highest;
    } cases[]{
        {1.05f, 1, {-14, 56}, {499, 404}},     {1.1f, 1, {-19, 56}, {499, 404}},
        {0.75f, 0.75f, {114, 56}, {374, 302}}, {0.595f, 0.6f, {192, 56}, {299, 242}},
        {0.59f, 1, {-19, 56}, {499, 404}},
    };
    // The camera is panned to its highest corner before the zoom, so zoomTo() itself has to pull
    // it in, at 0.75 from (499, 404) to (374, 302). Just outside the range, 1.05 and 0.595 end at
    // the limits 1 and 0.6, but 1.1 and 0.59 are too far out and leave the zoom at 1.
    for (const auto& each : cases) {
        MapCamera camera;
        camera.panBy({900, 900});
        camera.zoomTo(each.asked);
        EXPECT_EQ(camera.zoom(), each.zoom) << each.asked;
        EXPECT_EQ(camera.position(), each.highest) << each.asked;
        camera.panBy({-900, -900});
        EXPECT_EQ(camera.position(), each.lowest) << each.asked;
    }
}

TEST(MapCamera, MovesNoFurtherThanItMustToShowSomething) {
    const MapCamera camera;
    const Rect frame{0, 0, 480, 260};
    // Home is (240, 115), and the position shifts by as much as the rectangle sticks out of the
    // frame: -30 and -50 lead to (270, 165), and 420 + 80 is 20 past 480, which leads to 220. The
    // last row would need 115 - 220 = -105 but stops at 56, the lowest y at zoom 1.
    EXPECT_EQ(camera.positionShowing({100, 100, 80, 80}, frame), MapCamera::homePosition);
    EXPECT_EQ(camera.positionShowing({-30, -50, 80, 80}, frame), Point(270, 165));
    EXPECT_EQ(camera.positionShowing({420, 190, 80, 80}, frame), Point(220, 105));
    EXPECT_EQ(camera.positionShowing({100, 400, 80, 80}, frame), Point(240, 56));
}

} // namespace
} // namespace vantor
