/*
 * Feeds one price at a time to the three offer functions and compares the text size of the tags
 * they return, then checks the tag of an expansion that is locked.
 */
#include "hud/home/offers.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Offers, LongPricesAreSetSmallerSoThatTheyStayOnTheirTag) {
    Player star;
    star.fameLevel = 30;
    constexpr int houseSize = 6;
    // Seven digits take house items and expansions from 11 to 10, and eight take expansions on to
    // 9, while clothing stays at 11.
    for (const auto& [coins, item, expansion, clothing] : {std::tuple{999'999, 11.f, 11.f, 11.f},
                                                           {1'000'000, 10.f, 10.f, 11.f},
                                                           {9'999'999, 10.f, 10.f, 11.f},
                                                           {10'000'000, 10.f, 9.f, 11.f}}) {
        HouseItem furniture;
        furniture.buyCoins = coins;
        EXPECT_EQ(offerHouseItem(furniture, star, 0).textSize, item) << coins;
        HouseItem nextSize;
        nextSize.buyCoins = coins;
        nextSize.size = houseSize + 1;
        EXPECT_EQ(offerExpansion(nextSize, star, houseSize).textSize, expansion) << coins;
        ClothingItem clothes;
        clothes.buyCoins = coins;
        EXPECT_EQ(offerClothing(clothes, star, false).textSize, clothing) << coins;
    }

    HouseItem beyond;
    // Two sizes up, 8 for a house of 6, is locked, whereas one size up gets a price.
    beyond.size = houseSize + 2;
    const PriceTag unavailable = offerExpansion(beyond, star, houseSize);
    EXPECT_TRUE(unavailable.isLocked());
    EXPECT_EQ(unavailable.textSize, 9);
}

} // namespace
} // namespace vantor
