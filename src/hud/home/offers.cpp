#include "hud/home/offers.h"

#include "foundation/ui/build.h"

namespace vantor {
namespace {

using Kind = PriceTag::Kind;

PriceTag ownedTag() {
    return {Kind::owned, text("Wardrobe_Owned")};
}

PriceTag levelTag(int level) {
    return {Kind::locked, format("%s %d", text("Shop_Level"), level)};
}

PriceTag costTag(int coins, int dollars, bool tooDear) {
    if (dollars != 0)
        return {Kind::cash, format("%d", dollars), tooDear};
    return {Kind::coins, format("%d", coins), tooDear};
}

PriceTag offerForSale(HouseItem& item, const Player& star) {
    if (isAboveLevel(item.level, star.fameLevel))
        return levelTag(item.level);
    item.cannotAfford = star.coins < item.buyCoins || star.dollars < item.buyDollars;
    return costTag(item.buyCoins, item.buyDollars, item.cannotAfford);
}

} // namespace

PriceTag offerHouseItem(HouseItem& item, const Player& star, int ownedCount) {
    item.isOwned = ownedCount > 0;
    if (!item.isOwned)
        return offerForSale(item, star);
    if (item.hasInteractions)
        return ownedTag();
    return {Kind::owned, format("%s %d", text("Shop_Owned"), ownedCount)};
}

PriceTag offerExpansion(HouseItem& expansion, const Player& star, int houseSize) {
    expansion.isOwned = expansion.size <= houseSize;
    expansion.isUnavailable = expansion.size > houseSize + 1;
    if (expansion.isOwned)
        return ownedTag();
    if (expansion.isUnavailable)
        return {Kind::locked, text("Expansion_Unavailable")};
    return offerForSale(expansion, star);
}

PriceTag offerClothing(ClothingItem& item, const Player& star, bool owned) {
    item.isOwned = owned;
    if (owned)
        return ownedTag();
    if (isAboveLevel(item.level, star.fameLevel))
        return levelTag(item.level);
    return costTag(item.buyCoins, item.buyDollars, false);
}

} // namespace vantor
