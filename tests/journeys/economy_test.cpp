// The rules of fame, money and objectives, on a star in its house.
#include "support/game_test.h"

#include <climits>

namespace vantor::test {
namespace {

using Economy = GameTest;

TEST_F(Economy, MoneyStaysWithinBoundsAndNothingIsSavedForNothing) {
    enterHouse({.coins = 30, .dollars = 5});
    host.requests.clear();
    core().givePlayerCoins(0);
    core().increaseFamePoints(0);
    EXPECT_TRUE(host.requests.empty());
    // 30 - 50 would be -20, but the balance stops at 0. Adding INT_MAX to the 5 dollars would
    // overflow, so it stops at INT_MAX. The new log-in shows that the server got the same values.
    core().givePlayerCoins(-50);
    core().givePlayerDollars(INT_MAX);
    logInAgain();
    EXPECT_EQ(core().player->coins, 0);
    EXPECT_EQ(core().player->dollars, INT_MAX);
}

TEST_F(Economy, SeveralLevelsAtOncePayOnlyTheOneReached) {
    enterHouse();
    const FameLevelItem& top = *core().fameLevels.back();
    // One step passes every level, yet only the top level's dollars are paid. With no level above
    // it, both ends of the fame bar are equal.
    core().increaseFamePoints(top.fame);
    const Player& star = *core().player;
    EXPECT_EQ(star.dollars, top.dollars);
    EXPECT_EQ(star.fameBarLow, star.fameBarHigh);
    EXPECT_EQ(star.getFameAllowedDuration(), top.maxTime);
}

TEST_F(Economy, AJamPaysByBothLevelsOnceADay) {
    enterHouse();
    Player other;
    // Own level, the other's level, jams and expected coins. The last row shows that INT_MAX jams
    // stop at 400 without overflowing.
    for (const auto& [own, theirs, jams, coins] :
         {std::array{0, 0, 1, 20}, {9, 9, 1, 100}, {19, 9, 3, 400}, {4, 4, INT_MAX, 400}}) {
        core().player->fameLevel = own;
        other.fameLevel = theirs;
        EXPECT_EQ(core().jamCoinsWith(other, jams), coins);
    }
    // One second short of a day; two more seconds make 86401.
    other.lastTimeJammed = core().getServerNowTime() - 86399;
    EXPECT_FALSE(core().canJamWithFriend(other));
    host.now += 2;
    EXPECT_TRUE(core().canJamWithFriend(other));
}

} // namespace
} // namespace vantor::test
