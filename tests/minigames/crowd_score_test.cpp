/*
 * Checks the points for throws at different gaps, counted in steps, and the interval that the
 * score then sets for the next fan.
 */
#include "minigames/crowd_pleaser/crowd_score.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

void throwAfter(CrowdScore& score, int steps) {
    for (int step = 0; step < steps; ++step)
        score.step();
    score.countThrow();
}

TEST(CrowdScore, QuickThrowsScoreMoreAndTheFirstPointsSetThePace) {
    struct Case {
        int steps;
        int points;
        float interval;
    };
    // One score runs through all cases, so the points are running totals. Each gain fits 100 less
    // the steps since the last throw: 96 steps add 4, 80 add 20 and 30 add 70, while 150 add
    // nothing and take nothing away.
    CrowdScore score;
    for (const auto& [steps, points, interval] : {Case{150, 0, 1},
                                                  {96, 4, 1},
                                                  {99, 5, 0.4f},
                                                  {96, 9, 0.4f},
                                                  {80, 29, 0.2f},
                                                  {80, 49, 0.1f},
                                                  {30, 119, 0.1f}}) {
        throwAfter(score, steps);
        EXPECT_EQ(score.points(), points);
        EXPECT_EQ(score.paceNextFan(), interval) << points;
    }

    // However quick it is, the first throw leaves the interval at 1, because there is no earlier
    // score to measure it against.
    CrowdScore flyingStart;
    throwAfter(flyingStart, 15);
    EXPECT_EQ(flyingStart.paceNextFan(), 1);
}

} // namespace
} // namespace vantor
