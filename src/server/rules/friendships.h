// Who is whose friend, and what that lets them see.
#pragma once

#include "server/world.h"

namespace vantor::server {

/// Returns false when the two already are friends, or one of them has asked. A friendship made again
/// keeps the last jams of the one before.
bool requestFriendship(World& world, StarId from, StarId to);
/// Ends the friendship, or the request, either way round.
void endFriendship(World& world, StarId star, StarId other);
/// Returns false when there is no such request.
bool acceptFriendship(World& world, StarId star, StarId requester);
bool areMutualFriends(World& world, StarId star, StarId other);
/// A house and its songs are open to their owner and to mutual friends.
bool mayVisit(World& world, StarId visitor, StarId owner);

} // namespace vantor::server
