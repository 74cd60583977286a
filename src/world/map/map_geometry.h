// Where tiles lie in the map's own space, and in which order things on the map are drawn.
#pragma once

#include "engine/geometry.h"
#include "foundation/model/tile.h"

#include <array>

namespace vantor {

inline constexpr Size tileSize{80, 40};

inline constexpr auto allTiles = [] {
    std::array<Tile, size_t{Tile::gridSize} * Tile::gridSize> tiles;
    for (int i = 0; Tile & tile : tiles) {
        tile = {i / Tile::gridSize, i % Tile::gridSize};
        ++i;
    }
    return tiles;
}();

/// Points less than a tile beyond the two upper edges of the grid count as its first row or column.
Tile mapPointToTileCoord(Point point);
/// The bottom left corner of the box around a tile's diamond.
Point tileCoordToTileCorner(Tile tile);
Point tileCentre(Tile tile);
/// The tile that is straight below on the screen.
constexpr Tile getTileCoordBelowTileCoord(Tile tile) {
    return {tile.x + 1, tile.y + 1};
}

/// What is deeper is drawn first. Furniture and stars lie between the fittings and the bubbles.
namespace depth {

inline constexpr float tower = -1001;
inline constexpr float backdrop = -1000;
inline constexpr float floors = -900;
inline constexpr float walls = -800;
inline constexpr float doorsAndWindows = -700;
inline constexpr float bubbles = 100;
inline constexpr float menus = 200;

/// Of the furniture on a tile.
float ofTile(Tile tile);
/// Of a star whose box has its corner at `position`: behind the nearer of the two rows that a step joins,
/// and in front of the further one.
float ofAvatar(Point position);

} // namespace depth
} // namespace vantor
