// Puts the residents into the database, where the scripts treat them like any other star.
#pragma once

#include "server/world.h"

namespace vantor::server {

void moveResidentsIn(World& world);
/// Gives a new star its first friend and its first friend request.
void introduceToResidents(World& world, StarId star);

} // namespace vantor::server
