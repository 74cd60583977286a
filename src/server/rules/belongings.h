// What a star owns: the items that stand in its house and those in its storage.
#pragma once

#include "server/world.h"

namespace vantor::server {

/// The two walls stand on row and column 1, and the floor begins at 2.
inline constexpr int wallTile = 1;
inline constexpr int firstTile = 2;
inline constexpr int firstHouseSize = 6;
inline constexpr int largestHouseSize = 10;
inline constexpr int lastTile = firstTile + largestHouseSize - 1;

/// Each layer has a catalogue of its own, counted from 1.
enum class Layer { floors, walls, doorsAndWindows, tables, instruments, furniture, ornaments };
enum class Level { floor, lower, upper };

/// Holds one item at most.
struct Cell {
    int x = 0;
    int y = 0;
    Level level = Level::floor;

    bool operator==(const Cell&) const = default;
};

struct RoomItem {
    Cell cell;
    int item = 0;
    Layer layer = Layer::floors;
    int rotation = 0;
    int colour = -1;
    double practiceTime = 0;
};

struct StoredItem {
    bool isClothing = false;
    int item = 0;
    int layer = 0;
    int colour = -1;
};

/// Replaces what stood in the cell. A practice there goes on only when it is the same item again.
void putRoomItem(World& world, StarId star, const RoomItem& item);
void store(World& world, StarId star, const StoredItem& item, int copies = 1);
/// Takes one out, if there is one.
void unstore(World& world, StarId star, const StoredItem& item);

} // namespace vantor::server
