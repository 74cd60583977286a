// The database's tables.
#pragma once

#include "server/world.h"

namespace vantor::server {

/// Gives an empty database its tables and its residents, and brings an older one up to date in place.
/// Throws on one that a later version wrote.
void prepareDatabase(World& world);

} // namespace vantor::server
