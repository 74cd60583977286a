/*
 * Builds a wardrobe item from a layer, a position in that layer's data file and a colour index.
 * The properties are read before the colour is picked, because the choice of palette depends on
 * the hat and beard flags.
 */
#include "foundation/model/clothing_item.h"

#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/model/catalogue.h"

#include <tuple>

namespace vantor {

Ref<ClothingItem> ClothingItem::withPlistIndex(int index, int layer, int variant) {
    Ref<ClothingItem> item = make<ClothingItem>();
    item->initWithPlistIndex(index, layer, variant);
    return item;
}

bool ClothingItem::initWithPlistIndex(int index, int layer, int variant) {
    plistIndex = index;
    layerId = layer;
    colourIndex = variant;
    setUpProperties();
    setColour3B();
    return true;
}

void ClothingItem::setUpProperties() {
    // A negative layer or index leaves the properties as they were and logs nothing, unlike a
    // layer that is too high.
    if (layerId < 0 || plistIndex < 0)
        return;
    if (layerId >= ClothingLayer::count) {
        logLine("The wardrobe has no layer %d", layerId);
        return;
    }
    const ObjectDictionary& entry = catalogueItem(format("ClothingItems_%d.plist", layerId), plistIndex);
    multiColour = entry.flag("multiColour");
    level = entry.integer("level");
    isHat = entry.flag("isHat");
    isSkirt = entry.flag("isSkirt");
    isBeard = entry.flag("isBeard");

    // With no sale factors registered, the data file's prices stand.
    const SaleFactors* sales = Common::sharedCommon().saleFactors.get();
    const auto factor = sales ? sales->styleSaleFactor(layerId) : std::nullopt;
    buyCoins = salePrice(entry.integer("buyCoins"), factor);
    buyDollars = salePrice(entry.integer("buyDollars"), factor);
}

void ClothingItem::setColour3B() {
    if (colourIndex < 0)
        return;
    // Hats share the hair layer but take ordinary colours, while beards share the lips layer and
    // take hair colours.
    const bool isHair =
        (layerId == ClothingLayer::hair && !isHat) || (layerId == ClothingLayer::lips && isBeard);
    colour = isHair ? getHairColourForIndex(colourIndex) : getColourForIndex(colourIndex);
}

int ClothingItem::styleItemsCompare(const ClothingItem& other) const {
    // Dollars decide and coins break ties, so 0 dollars and 900 coins goes before 1 dollar and 0
    // coins.
    return threeWay(std::tie(buyDollars, buyCoins), std::tie(other.buyDollars, other.buyCoins));
}

} // namespace vantor
