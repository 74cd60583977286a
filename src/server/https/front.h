// The HTTPS front: it turns an address into a script's name and a cookie into a session, and no more.
#pragma once

#include "server/service.h"

#include <thread>

namespace httplib {
class SSLServer;
}

namespace vantor::server {

class OpenConnections;

class Front {
public:
    /// Listens from construction to destruction. Throws when it cannot.
    Front(GameServer& game, const Endpoint& endpoint);
    ~Front();

    int port() const { return port_; }

private:
    std::unique_ptr<OpenConnections> connections_;
    std::unique_ptr<httplib::SSLServer> http_;
    int port_ = 0;
    std::thread listener_;
};

} // namespace vantor::server
