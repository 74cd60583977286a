// On what terms the shop and the wardrobe offer a thing to a star.
#pragma once

#include "foundation/model/clothing_item.h"
#include "foundation/model/house_item.h"
#include "foundation/model/player.h"
#include "hud/common/price_tag.h"

namespace vantor {

/// Items count their levels from 1, as the player does.
constexpr bool isAboveLevel(int itemLevel, int fameLevel) {
    return itemLevel > fameLevel + 1;
}

// Each gives the tag to show, and marks the item with the same terms for the code that buys it.

PriceTag offerHouseItem(HouseItem& item, const Player& star, int ownedCount);
PriceTag offerExpansion(HouseItem& expansion, const Player& star, int houseSize);
PriceTag offerClothing(ClothingItem& item, const Player& star, bool owned);

} // namespace vantor
