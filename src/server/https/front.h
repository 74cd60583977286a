// The HTTPS front: it turns an address into a script's name and a cookie into a session, and no more.
#pragma once

#include "server/https/delayed.h"
#include "server/https/fair_pool.h"
#include "server/https/open_connections.h"
#include "server/https/password_gate.h"
#include "server/service.h"

#include <memory>
#include <mutex>
#include <optional>

struct MHD_Daemon;
struct MHD_Connection;

namespace vantor::server {

/// The library holds the connections, shakes hands, reads requests and sends replies on a few threads of
/// its own, none of which ever runs a script: a request that has come whole waits for a worker while its
/// connection rests, so a connection that says nothing costs no thread and a slow script keeps nobody else.
class Front {
public:
    /// Listens from construction to destruction. Throws when it cannot.
    Front(GameServer& game, const Endpoint& endpoint);
    Front(const Front&) = delete;
    Front& operator=(const Front&) = delete;
    /// Finishes the requests under way, and closes the idle connections at once.
    ~Front();

    int port() const { return port_; }

    /// How many connections one address may have open at once; the next ones are closed as they come.
    static constexpr int connectionsPerAddress = 64;

    /// Where the callbacks that the library calls on its threads come in; not for anyone else.
    struct Calls;

private:
    /// Whether a connection from the address may come in. When the process is out of descriptors, one of
    /// the address that holds the most makes room, unless that is this one: the one silent longest.
    bool admit(const std::string& address);
    /// Under the lock: the line of the password workers that the request waits in, or nothing.
    std::optional<std::size_t> lineFor(const std::string& script, const std::string& address,
                                       std::int64_t star);

    GameServer& game_;
    std::string certificate_;
    std::string key_;
    int port_ = 0;
    std::size_t capacity_ = 0;

    std::mutex mutex_;
    OpenConnections open_;
    PasswordGate passwordGate_;
    bool stopping_ = false;

    /// Hashing a password takes tens of milliseconds: it has workers of its own, so that a crowd of new
    /// stars or of guesses waits for them and not for the others, and behind the players.
    std::unique_ptr<FairPool> scripts_;
    std::unique_ptr<FairPool> passwords_;
    /// A refusal to a crowd goes out a second late, so that a client that asks again at once cannot keep
    /// the library's threads from everyone else.
    std::unique_ptr<Delayed> refusals_;
    MHD_Daemon* daemon_ = nullptr;
};

} // namespace vantor::server
