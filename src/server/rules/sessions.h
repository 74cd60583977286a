// Sessions: a random token for the client, of which the database keeps only a digest.
#pragma once

#include "server/world.h"

namespace vantor::server {

/// Returns the new token. The star's oldest sessions end.
std::string openSession(World& world, StarId star);
std::optional<StarId> starOfSession(World& world, std::string_view token);
std::optional<StarId> starOfLatestSession(World& world);

} // namespace vantor::server
