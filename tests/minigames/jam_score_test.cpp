/*
 * Checks how far from the beat a tap may fall for each judgement, and how many coins the
 * judgements add up to.
 */
#include "minigames/jam/jam_score.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using enum Judgement;

TEST(JamScore, ATapIsJudgedByItsDistanceOnEitherSide) {
    for (const auto& [offset, judgement] :
         {std::pair{0.f, perfect}, {5.f, perfect}, {5.5f, good}, {12.f, good}, {12.5f, miss}}) {
        EXPECT_EQ(JamScore(20).tapped(offset), judgement) << offset;
        EXPECT_EQ(JamScore(20).tapped(-offset), judgement) << -offset;
    }
}

TEST(JamScore, BeatsShareTwiceAPlainJamInWholeCoins) {
    // A perfect tap earns a quarter of the maximum, rounded down: 27 gives 54, and 13.5 becomes
    // 13.
    for (const auto& [plainJam, maximum, perfectCoins, goodCoins] :
         {std::array{20, 40, 10, 8}, {21, 42, 10, 8}, {27, 54, 13, 10}, {400, 800, 200, 160}}) {
        JamScore score(plainJam);
        score.tapped(0);
        EXPECT_EQ(score.total(), perfectCoins);
        score.tapped(8);
        // A tap 20 away is a miss, and it adds as little as a beat that passes untapped.
        score.tapped(20);
        score.passedUntapped();
        EXPECT_EQ(score.total(), perfectCoins + goodCoins);
        EXPECT_EQ(score.maximum(), maximum);
    }
}

} // namespace
} // namespace vantor
