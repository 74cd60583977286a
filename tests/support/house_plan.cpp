/*
 * Walks the tiles of the current house in the fixed order of allTiles and reads the item grids at
 * each. That order makes two plans comparable line by line, and makes the first match of a search
 * the same each time. The house scene must exist.
 */
#include "support/house_plan.h"

#include "world/map/map_geometry.h"

#include <stdexcept>

namespace vantor::test {

std::vector<std::string> housePlan() {
    std::vector<std::string> plan;
    for (const Tile tile : allTiles) {
        for (const HouseItem* item :
             {house().getFloorItemAtTileCoord(tile), house().getLowerItemAtTileCoord(tile),
              house().getUpperItemAtTileCoord(tile)}) {
            // An empty place is a blank item here, not a null pointer.
            if (!item->isBlank())
                plan.push_back(format("%d,%d level %d: %d_%d facing %d colour %d", tile.x, tile.y,
                                      item->placementLevel, item->layerId, item->plistIndex, item->direction,
                                      item->colourIndex));
        }
    }
    return plan;
}

Tile tileOf(int layer, int plistIndex) {
    for (const Tile tile : allTiles) {
        // The lower grid is asked first, so it wins on a tile where both match.
        for (const HouseItem* item :
             {house().getLowerItemAtTileCoord(tile), house().getUpperItemAtTileCoord(tile)}) {
            if (item->layerId == layer && item->plistIndex == plistIndex && !item->isBlank())
                return tile;
        }
    }
    throw std::runtime_error(format("no item %d_%d in the house", layer, plistIndex));
}

} // namespace vantor::test
