// One item of the wardrobe, in one colour.
#pragma once

#include "engine/object.h"
#include "foundation/model/palette.h"

namespace vantor {

/// The number of an item's data file, and its layer on the server.
struct ClothingLayer {
    static constexpr int shoes = 0;
    static constexpr int bottoms = 1;
    static constexpr int hair = 2;
    static constexpr int tops = 3;
    static constexpr int eyes = 4;
    static constexpr int lips = 5;
    static constexpr int glasses = 6;
    static constexpr int watches = 7;
    static constexpr int count = 8;
};

class ClothingItem : public EngineObject {
public:
    static Ref<ClothingItem> withPlistIndex(int index, int layer, int variant = noColour);
    /// An entry that the data files lack is logged and leaves the properties empty.
    bool initWithPlistIndex(int index, int layer, int variant = noColour);
    void setUpProperties();
    void setColour3B();
    /// -1 when this item goes before the other, 1 after, 0 when they tie.
    int styleItemsCompare(const ClothingItem& other) const;

    /// Counts from 0.
    int plistIndex = 0;
    int layerId = 0;
    bool multiColour = false;
    int level = 0;
    bool isHat = false;
    bool isSkirt = false;
    bool isBeard = false;
    int colourIndex = 0;
    Colour colour;
    int buyCoins = 0;
    int buyDollars = 0;
    bool isOwned = false;
};

} // namespace vantor
