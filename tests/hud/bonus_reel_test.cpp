/*
 * Steps a reel by hand with advance and reduceSpeed and checks where a symbol stands, how slow the
 * reel can get and which symbols can win.
 */
#include "hud/home/bonus_reel.h"

#include <gtest/gtest.h>

#include <set>

namespace vantor {
namespace {

void slowToACrawl(BonusReel& reel) {
    for (int step = 0; step < 40; ++step)
        reel.reduceSpeed();
}

TEST(BonusReel, ASymbolThatFallsOutGoesRoundToTheTopAndTheReelNeverHalts) {
    BonusReel reel;
    EXPECT_TRUE(reel.advance());
    EXPECT_EQ(reel.heightOf(0), 265);
    EXPECT_FALSE(reel.isShown(0));
    EXPECT_FALSE(reel.advance());
    EXPECT_EQ(reel.heightOf(0), 253);

    // A step at the starting speed moves 12, from 265 to 253; after forty reductions one still
    // moves 1, so the speed does not reach zero.
    slowToACrawl(reel);
    reel.advance();
    EXPECT_EQ(reel.heightOf(0), 252);
}

TEST(BonusReel, EverySymbolCanWinAndOnlyFromInsideTheWindow) {
    BonusReel reel;
    slowToACrawl(reel);
    std::set<int> winners;
    for (int step = 0; step < 500; ++step) {
        reel.advance();
        winners.insert(reel.symbolToCentre());
        EXPECT_NEAR(reel.heightOf(reel.symbolToCentre()), BonusReel::centreLine, BonusReel::pitch);
    }
    EXPECT_EQ(winners.size(), BonusReel::symbols.size());
}

} // namespace
} // namespace vantor
