// Describes one sheet of item pictures.
#pragma once

#include "engine/engine_string.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace vantor {

// A record whose fields initWithId() sets together.
class HouseItemTileset : public EngineObject {
public:
    // The last three arguments default to the same values that their fields start with, so leaving
    // them out describes a sheet without those extras.
    bool initWithId(int sheetId, int tiles, Size cell, int itemCount, const EngineString& image,
                    bool sheetFlag = false, Point pictureOffset = {}, float pictureScale = 0);

    int id = 0;
    int tilesPerItem = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int count = 0;
    EngineString imageFile;
    bool flag = false;
    Point offset;
    float scale = 0;
};

} // namespace vantor
