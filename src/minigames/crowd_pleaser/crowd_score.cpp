#include "minigames/crowd_pleaser/crowd_score.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vantor {
namespace {

constexpr int bestThrow = 100;

struct Pace {
    int upToPoints;
    float interval;
};

/// Beyond the last row the pace stays as it was.
constexpr std::array<Pace, 4> paces{{{4, 1}, {9, 0.4f}, {29, 0.2f}, {49, 0.1f}}};

} // namespace

void CrowdScore::countThrow() {
    points_ += std::max(0, bestThrow - std::exchange(ticksSinceThrow_, 0));
}

float CrowdScore::paceNextFan() {
    const auto pace = std::ranges::lower_bound(paces, points_, {}, &Pace::upToPoints);
    if (pace != paces.end())
        fanInterval_ = pace->interval;
    return fanInterval_;
}

} // namespace vantor
