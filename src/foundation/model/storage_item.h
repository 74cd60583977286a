// Something that the star owns and keeps in the house storage or the clothes storage.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"
#include "foundation/model/palette.h"

namespace vantor {

class StorageItem : public EngineObject {
public:
    static Ref<StorageItem> withPlistIndex(int index, int layer, int variant = noColour);
    bool initWithPlistIndex(int index, int layer, int variant = noColour);
    EngineString description() const;

    int plistIndex = 0;
    /// A HouseLayer or a ClothingLayer.
    int layerId = 0;
    int colourIndex = 0;
    bool onServer = false;
};

} // namespace vantor
