/*
 * Turns a tap's distance from the marker into a judgement and whole coins, and sums them.
 */
#include "minigames/jam/jam_score.h"

#include <cmath>

namespace vantor {
namespace {

constexpr float perfectWithin = 5;
constexpr float goodWithin = 12;
constexpr int goodPercent = 80;

} // namespace

Judgement JamScore::tapped(float offset) {
    const float distance = std::abs(offset);
    // Fractions are dropped: a maximum of 50 gives 12 for a perfect beat and 9 for a good one, so
    // four perfect beats earn 48.
    const int beatValue = maximum_ / playerBeats;
    if (distance <= perfectWithin)
        results_.push_back({Judgement::perfect, beatValue});
    else if (distance <= goodWithin)
        results_.push_back({Judgement::good, beatValue * goodPercent / 100});
    else
        results_.push_back({Judgement::miss, 0});
    return results_.back().judgement;
}

int JamScore::total() const {
    int coins = 0;
    for (const Result& result : results_)
        coins += result.coins;
    return coins;
}

} // namespace vantor
