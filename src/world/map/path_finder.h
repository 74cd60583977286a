// Finds a shortest way from tile to tile, in steps along the grid.
#pragma once

#include "foundation/model/tile.h"

#include <deque>
#include <functional>

namespace vantor {

/// From `start` to `end`, both included; only `start` when there is no way. It never leaves the grid.
std::deque<Tile> findPath(Tile start, Tile end, const std::function<bool(Tile)>& isWalkable);

} // namespace vantor
