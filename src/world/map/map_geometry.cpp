#include "world/map/map_geometry.h"

namespace vantor {
namespace {

constexpr float side = Tile::gridSize;
constexpr Point halfTile{tileSize.width / 2, tileSize.height / 2};

} // namespace

Tile mapPointToTileCoord(Point point) {
    const float across = point.x / tileSize.width - side / 2;
    const float down = side - point.y / tileSize.height;
    return {static_cast<int>(down - across), static_cast<int>(down + across)};
}

Point tileCoordToTileCorner(Tile tile) {
    const Point at{tile.x, tile.y};
    return {halfTile.x * (side + at.y - at.x - 1), halfTile.y * (2 * side - at.x - at.y - 2)};
}

Point tileCentre(Tile tile) {
    return tileCoordToTileCorner(tile) + halfTile;
}

float depth::ofTile(Tile tile) {
    return static_cast<float>(tile.x + tile.y) - 2 * side;
}

float depth::ofAvatar(Point position) {
    // Half a row keeps a star clear of the furniture on either side, whichever is first in the tree.
    return -std::floor((tileSize.height + position.y) / halfTile.y) - 0.5f;
}

} // namespace vantor
