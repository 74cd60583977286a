// What a star needs in order to buy something for the house, or to hurry a practice.
#pragma once

#include "foundation/model/house_item.h"
#include "foundation/model/player.h"
#include "foundation/saturated.h"

namespace vantor {

inline bool isFamousEnoughFor(const Player& star, const HouseItem& item) {
    return star.fameLevel + 1 >= item.level;
}

/// A price in dollars takes the place of the one in coins.
inline bool canPayFor(const Player& star, const HouseItem& item) {
    return item.buyDollars > 0 ? star.dollars >= item.buyDollars : star.coins >= item.buyCoins;
}

/// In dollars, by the practice's whole length however much of it is left.
inline int boostCost(double seconds) {
    constexpr double hour = 3600;
    constexpr double hoursPerDollar = 6;
    if (seconds <= 2 * hour)
        return 1;
    return seconds <= 12 * hour ? 2 : saturated(seconds / (hoursPerDollar * hour));
}

} // namespace vantor
