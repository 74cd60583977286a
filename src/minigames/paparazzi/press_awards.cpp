/*
 * Looks up the award for an interview's minutes and adds up the final score.
 */
#include "minigames/paparazzi/press_awards.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vantor {
namespace {

constexpr std::array<PressAward, 4> awards{{
    {10, "Paparazzi_Award_One", 1000},
    {25, "Paparazzi_Award_Two", 200},
    {60, "Paparazzi_Award_Three", 50},
    {std::numeric_limits<int>::max(), "Paparazzi_Award_Nothing", 10},
}};

} // namespace

const PressAward& awardForMinutes(int minutes) {
    // Finds the first row whose limit is not below the minutes: 10 still earns 1000, 11 earns 200.
    // The rows must stay in rising order, and the last limit catches everything else.
    return *std::ranges::lower_bound(awards, minutes, {}, &PressAward::mostMinutes);
}

int pressScore(std::span<const int> interviewMinutes, double secondsPlayed) {
    int score = -static_cast<int>(secondsPlayed);
    for (const int minutes : interviewMinutes)
        score += awardForMinutes(minutes).points - minutes;
    return std::max(score, 0);
}

} // namespace vantor
