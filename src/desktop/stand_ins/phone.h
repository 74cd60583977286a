// Plays the part of the player's phone, which VaroVozov texts and calls.
#pragma once

#include "desktop/shell.h"
#include "server/game_server.h"

namespace vantor::desktop {

/// Shows what waits in the server's outbox as notifications. A click on a call answers it.
void showOutbox(Shell& shell, server::GameServer& embeddedServer);

} // namespace vantor::desktop
