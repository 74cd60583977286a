/*
 * Keeps at most one tried-on garment per layer, prices the basket and moves it into storage. Each
 * change clears a layer first and then sends fresh totals to the house. The move skips what
 * storage already holds, runs the style objectives for each addition and calls the server once at
 * the end.
 */
#include "core/app_core_layer.h"

#include <algorithm>

namespace vantor {

// A negative layer tries the item on in its own layer; any other value only takes off what is worn
// there.
void AppCoreLayer::putClothingInBasket(ClothingItem* item, int clothingLayer) {
    const bool triesOn = clothingLayer < 0 && item;
    const int layer = triesOn ? item->layerId : clothingLayer;
    // The erase may drop the basket's last reference to this same item, so it is held until it is
    // pushed back.
    const Ref<ClothingItem> kept = item;
    std::erase_if(clothesBasket, [=](const ClothingItem* worn) { return worn->layerId == layer; });
    if (triesOn)
        clothesBasket.push_back(kept);

    int coins = 0;
    int dollars = 0;
    for (const ClothingItem* worn : clothesBasket) {
        if (worn->isOwned)
            continue;
        if (worn->buyDollars != 0)
            dollars += worn->buyDollars;
        else
            coins += worn->buyCoins;
    }
    house->newBasketTotalsCoins(coins, dollars);
}

bool AppCoreLayer::itemInClothesStorageIndex(int plistIndex, int layerId, int colourIndex) const {
    return std::ranges::any_of(clothesStorage, [=](const StorageItem* item) {
        return item->plistIndex == plistIndex && item->layerId == layerId && item->colourIndex == colourIndex;
    });
}

void AppCoreLayer::sendClothesBasketToStorage() {
    // A completed objective raises a pop-up, which may close the wardrobe and empty the basket.
    for (const ObjectArray<ClothingItem> bought = clothesBasket; const ClothingItem* item : bought) {
        if (itemInClothesStorageIndex(item->plistIndex, item->layerId, item->colourIndex))
            continue;
        clothesStorage.push_back(
            StorageItem::withPlistIndex(item->plistIndex, item->layerId, item->colourIndex));
        // Runs after the push, so the count of owned clothes includes this item.
        checkStyleBuyAgainstObjectives(*item);
    }
    server_addClothesStorageItems();
}

} // namespace vantor
