/*
 * Holds the limits and tests for friend codes, friendships and band size as plain functions of
 * their arguments, with no state.
 */
#include "hud/social/friends/friend_rules.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr std::string_view codeCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
constexpr size_t shortestCode = 3;
constexpr size_t longestCode = 9;
constexpr int mostBandSlots = 3;

} // namespace

bool isValidFriendCode(std::string_view code) {
    return code.size() >= shortestCode && code.size() <= longestCode &&
           code.find_first_not_of(codeCharacters) == std::string_view::npos;
}

bool isMutualFriend(const Player& star) {
    return star.userAccepted && star.friendAccepted;
}

int bandSlotsFor(int instruments) {
    // 1 instrument gives 0 places, 3 give 2, and 6 give the limit of 3.
    return std::min(instruments - 1, mostBandSlots);
}

} // namespace vantor
