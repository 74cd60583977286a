// Plays the offer wall's part: it has one offer, a small gift.
#pragma once

#include "desktop/shell.h"
#include "server/game_server.h"

namespace vantor::desktop {

enum class OfferCurrency { coins, cash };

/// `embeddedServer` is null when the game plays on someone else's, where the wall can credit nothing.
void showOfferWall(Shell& shell, server::GameServer* embeddedServer, const std::string& starId,
                   OfferCurrency currency);

} // namespace vantor::desktop
