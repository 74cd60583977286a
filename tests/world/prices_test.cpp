// What a boost costs, and which of its two prices a purchase asks for.
#include "world/house/prices.h"

#include <gtest/gtest.h>

#include <climits>

namespace vantor {
namespace {

TEST(Prices, ABoostCostsByThePracticesWholeLength) {
    constexpr double hour = 3600;
    // The rows fit one dollar up to 2 hours, two up to 12, and then one for each 6 hours, so 30
    // hours cost 5. A huge price has to be limited to INT_MAX before it is converted, as
    // converting a double beyond the range of int is undefined.
    for (const auto& [seconds, dollars] : {std::pair{60.0, 1},
                                           {2 * hour, 1},
                                           {2 * hour + 1, 2},
                                           {12 * hour, 2},
                                           {12 * hour + 1, 2},
                                           {24 * hour, 4},
                                           {30 * hour, 5},
                                           {1e300, INT_MAX}})
        EXPECT_EQ(boostCost(seconds), dollars) << seconds;
}

TEST(Prices, ADollarPriceTakesThePlaceOfTheCoins) {
    Player star;
    star.coins = 100;
    star.dollars = 4;
    HouseItem item;
    // A dollar price other than 0 decides alone: 5 is too much for 4 dollars although the 100
    // coins would do. Having exactly the price is enough.
    for (const auto& [coins, dollars, affordable] :
         {std::tuple{100, 0, true}, {101, 0, false}, {100, 5, false}, {1000, 4, true}}) {
        item.buyCoins = coins;
        item.buyDollars = dollars;
        EXPECT_EQ(canPayFor(star, item), affordable) << coins << " coins, " << dollars << " dollars";
    }
}

} // namespace
} // namespace vantor
