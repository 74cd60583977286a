/*
 * Decides on a price tag by a chain of tests in which the first match wins: ownership, then for
 * expansions whether it is the next size, then the level, and last the cost. Furniture and
 * expansions share offerForSale() for the level and cost, while clothing has a shorter path of its
 * own. The flags on the item are written along the way, so a flag belonging to a later test keeps
 * its earlier value when an earlier test ends the chain.
 */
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

/// The furniture shop says it in English in every language.
PriceTag furnitureLevelTag(int level) {
    return {Kind::locked, format("Level %d", level)};
}

PriceTag costTag(int coins, int dollars, bool tooDear) {
    // A price in dollars hides one in coins, although offerForSale() tests the star's means
    // against both.
    if (dollars != 0)
        return {Kind::cash, format("%d", dollars), tooDear};
    return {Kind::coins, format("%d", coins), tooDear};
}

/// Seven digits and more no longer fit the shop's tag at the usual size; only expansions reach eight.
float coinTextSize(int coins, bool isExpansion) {
    // An expansion at 12,000,000 coins gets size 9, one at 1,000,000 gets 10 and one at 999,999
    // gets 11.
    if (isExpansion && coins > 9'999'999)
        return 9;
    return coins > 999'999 ? 10 : 11;
}

PriceTag offerForSale(HouseItem& item, const Player& star, bool isExpansion) {
    if (isAboveLevel(item.level, star.fameLevel))
        return isExpansion ? levelTag(item.level) : furnitureLevelTag(item.level);
    item.cannotAfford = star.coins < item.buyCoins || star.dollars < item.buyDollars;
    PriceTag tag = costTag(item.buyCoins, item.buyDollars, item.cannotAfford);
    if (tag.kind == Kind::coins)
        tag.textSize = coinTextSize(item.buyCoins, isExpansion);
    return tag;
}

} // namespace

PriceTag offerHouseItem(HouseItem& item, const Player& star, int ownedCount) {
    item.isOwned = ownedCount > 0;
    if (!item.isOwned)
        return offerForSale(item, star, false);
    // Things with interactions get the plain owned tag; the others also tell how many the star
    // has.
    if (item.hasInteractions)
        return ownedTag();
    return {Kind::owned, format("%s %d", text("Shop_Owned"), ownedCount)};
}

PriceTag offerExpansion(HouseItem& expansion, const Player& star, int houseSize) {
    // Expansions are bought one size at a time: with a house of size 2, sizes up to 2 are owned, 3
    // is for sale and 4 is unavailable.
    expansion.isOwned = expansion.size <= houseSize;
    expansion.isUnavailable = expansion.size > houseSize + 1;
    if (expansion.isOwned)
        return ownedTag();
    if (expansion.isUnavailable)
        return {Kind::locked, text("Expansion_Unavailable"), false, 9};
    return offerForSale(expansion, star, true);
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
