/*
 * Drops the symbols by the current speed, sends one that reaches the bottom back to the top, and
 * picks the one to stop on the centre line.
 */
#include "hud/home/bonus_reel.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr float lowest = 85;
constexpr float highest = 265;
constexpr float crawl = 1;

} // namespace

bool BonusReel::isShown(int symbol) const {
    return heights_[symbol] > 102 && heights_[symbol] < 200;
}

bool BonusReel::advance() {
    bool wentRound = false;
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        heights_[symbol] -= speed_;
        if (heights_[symbol] > lowest)
            continue;
        // At a speed of 12 the symbol at 90 falls to 78, so it restarts at 265 and the rest are
        // laid out anew below it.
        wentRound = true;
        for (int places = 0; places < symbolCount; ++places)
            heights_[after(symbol, -places)] = highest - pitch * static_cast<float>(places);
    }
    return wentRound;
}

void BonusReel::reduceSpeed() {
    speed_ = std::max(speed_ - 1, crawl);
}

int BonusReel::symbolToCentre() const {
    const auto distance = [this](int symbol) { return std::abs(heights_[symbol] - centreLine); };
    int best = 0;
    for (int symbol = 1; symbol < symbolCount; ++symbol) {
        if (distance(symbol) < distance(symbol - 1))
            best = symbol;
    }
    // Symbol 0 follows the last one on the ring, so it is taken once the last has sunk below 125.
    const bool lastHasGoneBy = best == symbolCount - 1 && centreLine - heights_[best] > pitch;
    return lastHasGoneBy ? 0 : best;
}

} // namespace vantor
