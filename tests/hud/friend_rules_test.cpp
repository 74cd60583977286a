/*
 * Checks which codes pass as friend codes and how many friends a number of instruments brings into
 * the band.
 */
#include "hud/social/friends/friend_rules.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(FriendRules, ACodeIsThreeToNinePlainLettersOrDigits) {
    for (const char* code : {"abc", "007", "Zz9Zz9Zz9"})
        EXPECT_TRUE(isValidFriendCode(code)) << code;
    // Lengths 2 and 10 lie just outside the range, and the é is not an ASCII letter.
    for (const char* code : {"", "ab", "abcdefghij", "ab_c", "ab c", "café", "ab\"c"})
        EXPECT_FALSE(isValidFriendCode(code)) << code;
}

TEST(FriendRules, TheBandGrowsWithTheInstrumentsUpToThreeFriends) {
    for (const auto& [instruments, slots] : {std::pair{2, 1}, {4, 3}, {5, 3}})
        EXPECT_EQ(bandSlotsFor(instruments), slots);
}

} // namespace
} // namespace vantor
