// The map's cells as a picture of the controller's grids. A tile's x is the cell's row and its y the column.
#include "world/house/house_scene_layer.h"
#include "world/map/map_geometry.h"
#include "world/map/tile_map_layer.h"

#include <algorithm>

namespace vantor {
namespace {

/// A floor's picture includes its edge, which hangs below the tile.
constexpr float floorThickness = 5;
// Out of 255, so what lies behind a selected item shows through it.
constexpr int selectedOpacity = 150;

// A negative index means that no colour was chosen. White leaves the picture's own colours
// unchanged.
Colour tintOf(const HouseItem& item) {
    return item.colourIndex >= 0 ? item.colour : colours::white;
}

} // namespace

void TileMapLayer::drawFloorItems() {
    for (const Tile tile : allTiles)
        drawItem(*house().getFloorItemAtTileCoord(tile), tile);
}

void TileMapLayer::drawLowerItems() {
    for (const Tile tile : allTiles)
        drawItem(*house().getLowerItemAtTileCoord(tile), tile);
}

void TileMapLayer::drawUpperItems() {
    for (const Tile tile : allTiles)
        drawItem(*house().getUpperItemAtTileCoord(tile), tile);
}

void TileMapLayer::drawAllItems() {
    drawFloorItems();
    drawLowerItems();
    drawUpperItems();
}

// Tile id 0 is the empty cell.
void TileMapLayer::drawAllBlank() {
    for (int layer = 0; layer < HouseLayer::count; ++layer) {
        for (const Tile tile : allTiles)
            setTileInLayer(layer, tile, 0);
    }
}

// The cells are cleared before the blank check, so drawing a blank item is what wipes the picture
// of one that has left the tile.
void TileMapLayer::drawItem(const HouseItem& item, Tile tile) {
    clearVacatedCells(tile);
    if (item.isBlank())
        return;
    setTileInLayer(item.layerId, tile, item.tileId);
    if (Sprite* picture = getTileSpriteFromLayer(item.layerId, tile)) {
        // A hop or flash still running would go on to overwrite the position and colour set below.
        picture->stopAllActions();
        picture->setPosition(restingPlace(item, tile));
        picture->setColour(tintOf(item));
        picture->setOpacity(&item == selectedItem_ ? selectedOpacity : 255);
    }
}

// All three items of the tile are consulted, not just the one being drawn. Drawing the floor
// therefore leaves the picture of a lower item in place, and the draw methods can run in any
// order.
void TileMapLayer::clearVacatedCells(Tile tile) {
    const std::array items{house().getFloorItemAtTileCoord(tile), house().getLowerItemAtTileCoord(tile),
                           house().getUpperItemAtTileCoord(tile)};
    for (int layer = 0; layer < HouseLayer::count; ++layer) {
        const auto isInLayer = [layer](const HouseItem* item) {
            return !item->isBlank() && item->layerId == layer;
        };
        if (std::ranges::none_of(items, isInLayer))
            setTileInLayer(layer, tile, 0);
    }
}

void TileMapLayer::setTileInLayer(int layer, Tile tile, int tileId) {
    // The layer takes the column first, so Tile{2, 7} is written to cell (7, 2).
    // getTileSpriteFromLayer swaps the same way, and the two must agree.
    if (TileLayer* cells = tiledMap_->layer(layer))
        cells->setTile(tile.y, tile.x, tileId);
}

Sprite* TileMapLayer::getTileSpriteFromLayer(int layer, Tile tile) const {
    const TileLayer* cells = tiledMap_->layer(layer);
    return cells ? cells->spriteAt(tile.y, tile.x) : nullptr;
}

Point TileMapLayer::restingPlace(const HouseItem& item, Tile tile) {
    const Point corner = tileCoordToTileCorner(tile);
    // Floors leave here, before the lower item is looked up, as nothing on the tile affects where
    // they lie.
    if (item.layerId == HouseLayer::floors)
        return corner - Point(0, floorThickness);
    const HouseItem& lower = *house().getLowerItemAtTileCoord(tile);
    // An upper item is raised by the height of what it stands on. If the lower item is blank it
    // rests at the corner of the tile.
    const bool standsOnLower = item.placementLevel == PlacementLevel::upper && !lower.isBlank();
    return corner + Point(0, standsOnLower ? lower.tableHeight : 0);
}

void TileMapLayer::flashFloorSpriteAtTileCoord(Tile tile) {
    Sprite* floor = getTileSpriteFromLayer(HouseLayer::floors, tile);
    if (!floor)
        return;
    // The colour to return to comes from the item, not from the sprite, so a flash that interrupts
    // another still ends on the right tint.
    const Colour tint = tintOf(*house().getFloorItemAtTileCoord(tile));
    // The strongest channel decides: {60, 40, 10} counts as dark and flashes light, {61, 0, 0}
    // flashes dark. Either way the flash stands out from the floor.
    const bool isDark = std::max({tint.r, tint.g, tint.b}) <= 60;
    floor->stopAllActions();
    floor->setColour(isDark ? Colour{200, 200, 200} : Colour{50, 50, 50});
    floor->runAction(act::tintTo(0.6f, tint));
}

} // namespace vantor
