// What the press makes of an interview, and what the five of them score.
#pragma once

#include <span>

namespace vantor {

struct PressAward {
    int mostMinutes;
    const char* textKey;
    int points;
};

/// The less of the star's time an interview took, the better.
const PressAward& awardForMinutes(int minutes);
/// The awards' points, less one for each minute of the interviews and each second of play. Never below 0.
int pressScore(std::span<const int> interviewMinutes, double secondsPlayed);

} // namespace vantor
