// What the friends screen decides without showing anything.
#pragma once

#include "foundation/model/player.h"

namespace vantor {

/// Three to nine plain letters or digits.
bool isValidFriendCode(std::string_view code);
bool isMutualFriend(const Player& star);
/// Every player needs an instrument, and the star has the first.
int bandSlotsFor(int instruments);

} // namespace vantor
