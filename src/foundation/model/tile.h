// A tile of the house. On the screen x grows to the lower left and y to the lower right.
#pragma once

namespace vantor {

struct Tile {
    static constexpr int gridSize = 12;

    int x = 0;
    int y = 0;

    bool operator==(const Tile&) const = default;
    constexpr bool isOnGrid() const { return x >= 0 && x < gridSize && y >= 0 && y < gridSize; }
};

} // namespace vantor
