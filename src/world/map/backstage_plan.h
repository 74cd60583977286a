// What the picture of the backstage room shows on which tile.
#pragma once

#include "foundation/model/tile.h"

#include <algorithm>
#include <array>

namespace vantor::backstage {

inline constexpr std::array<Tile, 11> props{
    {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 7}, {3, 2}, {3, 3}, {3, 4}, {3, 7}, {4, 2}, {7, 2}}};
inline constexpr Tile wings{0, 6};
inline constexpr Tile stage{-1, 6};

inline bool holdsProp(Tile tile) {
    return std::ranges::count(props, tile) > 0;
}

} // namespace vantor::backstage
