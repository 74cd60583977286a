// Plays the store's part, and takes no money.
#pragma once

#include "desktop/shell.h"
#include "server/game_server.h"

namespace vantor::desktop {

class Store {
public:
    /// `embeddedServer` is null when the game plays on someone else's.
    Store(Shell& shell, server::GameServer* embeddedServer) : shell_(shell), server_(embeddedServer) {}

    void buy(const std::string& productId);
    void confirm(const std::string& productId);
    /// Hands the game every purchase that it has not confirmed yet.
    void deliver();

private:
    Shell& shell_;
    server::GameServer* server_;
    std::vector<std::string> unconfirmed_;
};

} // namespace vantor::desktop
