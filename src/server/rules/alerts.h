// VaroVozov alerts, which call a star backstage.
#pragma once

#include "server/game_server.h"
#include "server/world.h"

namespace vantor::server {

inline constexpr int quartersPerDay = 96;

enum class AlertKind { email, phone };

/// Starts the star's alerts with the first kind that is switched on, and ends them with the last.
void switchAlerts(World& world, StarId star, AlertKind kind, bool on);
/// Without a game, the star gets the one whose turn it is.
void alert(World& world, StarId star, std::optional<BackstageGame> game);
int sendDueAlerts(World& world);
/// Closes backstage and gives the next game its turn.
void closeBackstage(World& world, StarId star);

} // namespace vantor::server
