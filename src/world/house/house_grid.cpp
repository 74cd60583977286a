/*
 * Keeps one item in every cell, with blanks for empty places, and the same position in the item as
 * in the grid. Queries read cells through at(), and levelFor() holds the placement rules that the
 * searches for items and exchange() share. Changes end in put(), which writes the item's position
 * and its cell together, so no other code here should write cells_.
 */
#include "world/house/house_grid.h"

#include "engine/log.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace vantor {
namespace {

constexpr int wallLine = 1;
constexpr int floorLevel = PlacementLevel::floor;
constexpr int lower = PlacementLevel::lower;
constexpr int upper = PlacementLevel::upper;

constexpr int plainFloor = 2;
constexpr int plainWall = 2;
constexpr int firstDoor = 2;
constexpr int cardboardBox = 5;

bool belongsOnWall(const HouseItem& item) {
    return item.layerId == HouseLayer::walls || item.isWindowLike;
}

// Reads the item's own record, which tells where it stands only while the grid holds it.
HouseGrid::Spot spotOf(const HouseItem& item) {
    return {item.tilePosition, item.placementLevel};
}

} // namespace

HouseGrid::HouseGrid(int size) {
    setSize(size);
    // Fills every cell, since other methods use the item of an on-grid tile without checking for
    // null.
    for (int x = 0; x < Tile::gridSize; ++x) {
        for (int y = 0; y < Tile::gridSize; ++y) {
            for (const int level : {floorLevel, lower, upper})
                clear({{x, y}, level});
        }
    }
}

void HouseGrid::setSize(int size) {
    size_ = std::clamp(size, 0, largestSize);
}

bool HouseGrid::isInside(Tile tile) const {
    // With size 6 both coordinates must lie between 2 and 7.
    return std::min(tile.x, tile.y) >= firstInside && std::max(tile.x, tile.y) <= lastInside();
}

bool HouseGrid::isWall(Tile tile) const {
    // One coordinate must be 1 and the other within the inside range, so the corner (1, 1) is not
    // a wall.
    const auto [across, along] = std::minmax(tile.x, tile.y);
    return across == wallLine && along >= firstInside && along <= lastInside();
}

HouseItem* HouseGrid::at(Tile tile, int level) const {
    if (!tile.isOnGrid() || level < floorLevel || level > upper)
        return nullptr;
    return cells_[tile.x][tile.y][level];
}

bool HouseGrid::isBlank(Tile tile, int level) const {
    const HouseItem* item = at(tile, level);
    return item && item->isBlank();
}

bool HouseGrid::isFreeTable(Tile tile) const {
    // isBlank() is false off the grid, which keeps at() from being dereferenced when it is null.
    return isBlank(tile, upper) && at(tile, lower)->isTableLike;
}

bool HouseGrid::holds(const HouseItem* item) const {
    // Compares the pointer as well, because an item that was replaced still records its old
    // position.
    return item && !item->isBlank() && at(item->tilePosition, item->placementLevel) == item;
}

ObjectArray<HouseItem> HouseGrid::items() const {
    ObjectArray<HouseItem> found;
    for (const auto& row : cells_) {
        for (const Cell& cell : row)
            std::ranges::copy_if(cell, std::back_inserter(found), std::not_fn(&HouseItem::isBlank));
    }
    return found;
}

// Finding room

std::optional<int> HouseGrid::levelFor(const HouseItem& item, Tile tile) const {
    if (!(belongsOnWall(item) ? isWall(tile) : isInside(tile)))
        return std::nullopt;
    if (item.layerId == HouseLayer::floors)
        return floorLevel;
    if (item.isWindowLike)
        return isBlank(tile, upper) ? std::optional(upper) : std::nullopt;
    if (item.layerId == HouseLayer::walls || isBlank(tile, lower))
        return lower;
    return item.isUppable && isFreeTable(tile) ? std::optional(upper) : std::nullopt;
}

std::optional<HouseGrid::Spot> HouseGrid::findBlankCoordForItem(const HouseItem& item,
                                                                std::optional<Tile> except) const {
    // Runs from the highest x and y down to 1 rather than 2, so that things for the wall find a
    // place too; levelFor() drops the tiles that do not suit.
    for (int x = lastInside(); x >= wallLine; --x) {
        for (int y = lastInside(); y >= wallLine; --y) {
            const Tile tile{x, y};
            if (const auto level = levelFor(item, tile); level && tile != except)
                return Spot{tile, *level};
        }
    }
    return std::nullopt;
}

std::optional<HouseGrid::Spot> HouseGrid::findRebuyCoordForItem(const HouseItem& item, Tile from) const {
    // The same kind counts as laid already only if its colour index is not 0; in colour 0 it may
    // be covered.
    const auto isLaidAlready = [&](const HouseItem& there) {
        return there.plistIndex == item.plistIndex && there.layerId == item.layerId && there.colourIndex != 0;
    };
    // Widens square rings around the tile. From the wall at 1 to the last inside line, size_ + 1,
    // is size_ steps, so that radius is enough.
    for (int radius = 1; radius <= size_; ++radius) {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Tile tile{from.x + dx, from.y + dy};
                // Tiles within the ring were tried at a smaller radius, so skipping them keeps the
                // nearest first.
                const bool isOnRing = std::max(std::abs(dx), std::abs(dy)) == radius;
                const auto level = levelFor(item, tile);
                if (isOnRing && level && !isLaidAlready(*at(tile, *level)))
                    return Spot{tile, *level};
            }
        }
    }
    return std::nullopt;
}

// Looks at the eight neighbours and never at the avatar's own tile. Their order is the preference:
// lower x, then higher x, then the same x.
std::optional<Tile> HouseGrid::findBlankCoordForRubbish(Tile avatar) const {
    constexpr std::array<Tile, 8> offsets{
        {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}}};
    for (const Tile offset : offsets) {
        if (const Tile tile{avatar.x + offset.x, avatar.y + offset.y}; canStandOn(tile))
            return tile;
    }
    return std::nullopt;
}

std::optional<Tile> HouseGrid::findBlankCoordForAvatar(std::optional<Tile> except) const {
    for (int x = firstInside; x <= lastInside(); ++x) {
        for (int y = firstInside; y <= lastInside(); ++y) {
            if (const Tile tile{x, y}; canStandOn(tile) && tile != except)
                return tile;
        }
    }
    return std::nullopt;
}

// Changes

Ref<HouseItem> HouseGrid::put(HouseItem* item, Spot spot) {
    // The spot indexes the cells without a check, so it must be on the grid. The item that is
    // handed back keeps its old position.
    item->tilePosition = spot.tile;
    item->placementLevel = spot.level;
    return std::exchange(cells_[spot.tile.x][spot.tile.y][spot.level], item);
}

Ref<HouseItem> HouseGrid::place(HouseItem* item, Spot spot) {
    // On column 1, as at (1, 4), the direction is 1; on row 1, as at (4, 1), it is 0.
    if (belongsOnWall(*item))
        item->rotateToDirection(spot.tile.x == wallLine ? 1 : 0);
    return put(item, spot);
}

void HouseGrid::clear(Spot spot) {
    // Each cell gets a blank of its own, because an item records a single position.
    put(HouseItem::withPlistIndex(0, HouseLayer::none), spot);
}

void HouseGrid::shift(HouseItem* item, Spot to) {
    // Read before place() overwrites it. The old cell is cleared last, so the item stays in the
    // grid throughout.
    const Spot from = spotOf(*item);
    place(item, to);
    clear(from);
}

HouseItem* HouseGrid::remove(const HouseItem& item) {
    // Copied first, as clearing the cell may release the item.
    const Spot spot = spotOf(item);
    clear(spot);
    if (spot.level != lower || isBlank(spot.tile, upper))
        return nullptr;
    HouseItem* carried = at(spot.tile, upper);
    carried->update();
    shift(carried, spot);
    return carried;
}

MoveResult HouseGrid::move(HouseItem* item, Tile to) {
    if (!holds(item) || !to.isOnGrid())
        return MoveResult::refused;
    const Spot from = spotOf(*item);
    const bool isUp = from.level == upper;

    if (isBlank(to, lower)) {
        logLine("Lower item is blank");
        // Coming down from a table needs isDownable, even where the floor is free.
        if (isUp && !item->isDownable)
            return MoveResult::refused;
        // What stands on a table goes along with it, and would take the place of anything already up there.
        const bool carries = !isUp && !isBlank(from.tile, upper);
        if (carries && !isBlank(to, upper))
            return MoveResult::refused;
        // The lower item goes first, then the one it carried, which is still in the upper cell of
        // the old tile.
        shift(item, {to, lower});
        if (carries)
            shift(at(from.tile, upper), {to, upper});
        return isUp ? MoveResult::movedDown : MoveResult::moved;
    }
    const bool upperIsBlank = isBlank(to, upper);
    if (upperIsBlank)
        logLine("Upper item blank");
    const bool lowerIsTable = at(to, lower)->isTableLike;
    if (lowerIsTable)
        logLine("Lower item is a table");
    // An item that is already up may go from table to table without being uppable.
    if (!upperIsBlank || !lowerIsTable || !(isUp || item->isUppable))
        return MoveResult::refused;
    shift(item, {to, upper});
    return isUp ? MoveResult::moved : MoveResult::movedUp;
}

MoveResult HouseGrid::exchange(HouseItem* item, Tile to, Ref<HouseItem>& replaced) {
    const Spot from = spotOf(*item);
    if (!holds(item) || to == from.tile || !levelFor(*item, to))
        return MoveResult::refused;
    // If the item covers P at its old tile and Q at the new one, P goes back to the old tile and
    // `replaced` becomes Q.
    const Ref<HouseItem> uncovered = std::exchange(replaced, place(item, {to, from.level}));
    put(uncovered, from);
    return MoveResult::moved;
}

// Building

/// The floors whose larger coordinate is `line`, and the wall at either end of them.
void HouseGrid::buildRing(int line) {
    for (int along = firstInside; along <= line; ++along) {
        for (const Tile tile : {Tile{along, line}, Tile{line, along}})
            put(HouseItem::withPlistIndex(plainFloor, HouseLayer::floors), {tile, floorLevel});
    }
    for (const Tile tile : {Tile{wallLine, line}, Tile{line, wallLine}})
        place(HouseItem::withPlistIndex(plainWall, HouseLayer::walls), {tile, lower});
}

void HouseGrid::furnishAsNew() {
    logLine("Making new house of size %d", size_);
    for (int line = 0; line < Tile::gridSize; ++line) {
        logLine("Create floor item line  %d", line);
        // With size 6 the rings 2 to 7 together fill the whole inside area.
        if (line >= firstInside && line <= lastInside())
            buildRing(line);
    }
    logLine("Done creating floor");
    // These places are fixed: (7, 5) is inside from size 6 up, and (1, 4) is on the wall from size
    // 3 up.
    put(HouseItem::withPlistIndex(cardboardBox, HouseLayer::tableLike), {{7, 5}, lower});
    place(HouseItem::withPlistIndex(firstDoor, HouseLayer::doorsAndWindows), {{1, 4}, upper});
}

void HouseGrid::expand() {
    if (size_ == largestSize)
        return;
    ++size_;
    buildRing(lastInside());
}

} // namespace vantor
