/*
 * Turns a plan into room items in two passes: the drawing's letters become floors and walls, then
 * the listed pieces are set on top. The second pass looks at what is already in each cell to
 * choose a level, so the order of the passes and of the list matters.
 */
#include "server/town/floor_plan.h"

#include <algorithm>

namespace vantor::server {
namespace {

// On a wall the given facing is ignored: the west wall gives 1, the north wall 0.
RoomItem placed(int x, int y, Level level, Thing thing, Facing facing, int colour) {
    const bool isOnWall = x == wallTile || y == wallTile;
    const int rotation = isOnWall ? x == wallTile : static_cast<int>(facing);
    return {{x, y, level}, thing.item, thing.layer, rotation, colour};
}

} // namespace

std::vector<RoomItem> FloorPlan::items() const {
    std::vector<RoomItem> items;
    int y = wallTile;
    for (const std::string_view row : drawing) {
        int x = wallTile;
        for (const char letter : row) {
            // A letter without a finish, such as the space in the corner, adds nothing.
            if (const auto finish = std::ranges::find(finishes, letter, &Finish::letter);
                finish != finishes.end()) {
                // Walls take the lower level, so a fitting hung there later finds the cell
                // occupied and goes to the upper one. Floors don't count as occupying it.
                const Level level = finish->thing.layer == Layer::floors ? Level::floor : Level::lower;
                items.push_back(placed(x, y, level, finish->thing, Facing{}, finish->colour));
            }
            ++x;
        }
        ++y;
    }

    for (const Piece& piece : pieces) {
        const bool isOnTop =
            std::ranges::count(items, Cell{piece.x, piece.y, Level::lower}, &RoomItem::cell) > 0;
        items.push_back(placed(piece.x, piece.y, isOnTop ? Level::upper : Level::lower, piece.thing,
                               piece.facing, piece.colour));
    }
    return items;
}

} // namespace vantor::server
