// Players' stars: making one, and what it is owed.
#pragma once

#include "server/game_server.h"
#include "server/world.h"

namespace vantor::server {

/// The new star has no house and no clothes: the game sends both during its first start-up.
StarId createStar(World& world, std::string_view name, std::string_view passwordHash, bool isMale);
/// Does for a new star what that first start-up would, and gives it the setup's fame and money.
void setUpStar(World& world, StarId star, const StarSetup& setup);
bool isPlayer(World& world, StarId star);

/// The game saves its money whole, over whatever the server holds. So gifts wait for the next login, which
/// hands them to the game to add.
void owe(World& world, StarId star, int dollars, int coins);

} // namespace vantor::server
