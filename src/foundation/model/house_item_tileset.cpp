/*
 * Stores the description of one picture sheet in its fields, without loading the picture.
 */
#include "foundation/model/house_item_tileset.h"

namespace vantor {

bool HouseItemTileset::initWithId(int sheetId, int tiles, Size cell, int itemCount, const EngineString& image,
                                  bool sheetFlag, Point pictureOffset, float pictureScale) {
    id = sheetId;
    tilesPerItem = tiles;
    // Cell sizes arrive as fractions and are cut, not rounded, so 64.9 becomes 64.
    cellWidth = static_cast<int>(cell.width);
    cellHeight = static_cast<int>(cell.height);
    count = itemCount;
    imageFile = image;
    flag = sheetFlag;
    offset = pictureOffset;
    scale = pictureScale;
    return true;
}

} // namespace vantor
