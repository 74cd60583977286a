// What stands on every tile of one house, with the rules for placing, finding room for and moving items.
#pragma once

#include "foundation/model/house_item.h"

#include <array>
#include <optional>

namespace vantor {

enum class MoveResult { movedDown = -1, moved, movedUp, refused };

/// Three levels of 12 x 12 cells, each holding an item: a blank one where nothing stands. The walls are on
/// row 1 and column 1, and the inside begins at (2, 2).
class HouseGrid {
public:
    static constexpr int firstInside = 2;
    static constexpr int largestSize = Tile::gridSize - firstInside;

    struct Spot {
        Tile tile;
        int level = PlacementLevel::lower;

        bool operator==(const Spot&) const = default;
    };

    explicit HouseGrid(int size = 0);

    /// The side of the inside area.
    int size() const { return size_; }
    void setSize(int size);
    bool isInside(Tile tile) const;
    bool isWall(Tile tile) const;

    /// Null off the grid and on any other level.
    HouseItem* at(Tile tile, int level) const;
    /// False off the grid.
    bool isBlank(Tile tile, int level) const;
    /// Whether this very item stands in the house.
    bool holds(const HouseItem* item) const;
    /// Everything but blanks: by x, then y, then level.
    ObjectArray<HouseItem> items() const;

    /// The level on which the item could be put on this tile.
    std::optional<int> levelFor(const HouseItem& item, Tile tile) const;
    /// Searches from the corner nearest to the player.
    std::optional<Spot> findBlankCoordForItem(const HouseItem& item, std::optional<Tile> except = {}) const;
    /// The nearest place for one more of the floor or wall that was just laid.
    std::optional<Spot> findRebuyCoordForItem(const HouseItem& item, Tile from) const;
    std::optional<Tile> findBlankCoordForRubbish(Tile avatar) const;
    bool canStandOn(Tile tile) const { return isInside(tile) && isBlank(tile, PlacementLevel::lower); }
    std::optional<Tile> findBlankCoordForAvatar(std::optional<Tile> except = {}) const;

    /// Hands back what stood there.
    Ref<HouseItem> put(HouseItem* item, Spot spot);
    /// The same, turning a wall or something that hangs on one to face the room.
    Ref<HouseItem> place(HouseItem* item, Spot spot);
    /// Hands back what stood on the item and has come down in its place, if anything did.
    HouseItem* remove(const HouseItem& item);
    /// For anything but a floor or a wall. What stands on the item goes with it.
    MoveResult move(HouseItem* item, Tile to);
    /// For a floor or wall: `replaced` goes back where the item was, and becomes what it covers next.
    MoveResult exchange(HouseItem* item, Tile to, Ref<HouseItem>& replaced);

    /// Plain floors and walls, a door and a cardboard box.
    void furnishAsNew();
    /// Adds a row and a column of plain floors and walls.
    void expand();

private:
    using Cell = std::array<Ref<HouseItem>, PlacementLevel::upper + 1>;

    int lastInside() const { return size_ + 1; }
    bool isFreeTable(Tile tile) const;
    void clear(Spot spot);
    void shift(HouseItem* item, Spot to);
    void buildRing(int line);

    int size_ = 0;
    std::array<std::array<Cell, Tile::gridSize>, Tile::gridSize> cells_;
};

/// Floors and walls are laid over others, which go into storage.
inline bool isFloorOrWall(const HouseItem& item) {
    return item.layerId == HouseLayer::floors || item.layerId == HouseLayer::walls;
}

} // namespace vantor
