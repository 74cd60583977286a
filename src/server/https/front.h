// The HTTPS front: it turns an address into a script's name and a cookie into a session, and no more.
#pragma once

#include "server/https/connection.h"
#include "server/service.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class ThreadPool;
}

namespace vantor::server {

class Router;

/// One loop holds every connection while it shakes hands or waits for its next request, so a connection
/// that says nothing costs no thread; a worker takes a connection only for a request that has come whole.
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

private:
    void loop();
    void accept();
    void listen(bool on);
    void watch(std::unique_ptr<Connection> connection);
    void progress(int socket);
    void forget(int socket);
    void let(std::unique_ptr<Connection> connection);
    void closeLate();
    void takeReturned();
    /// On a worker.
    void answer(std::unique_ptr<Connection> connection);

    std::unique_ptr<Router> router_;
    SSL_CTX* tls_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    int events_ = -1;
    int wake_ = -1;

    // The loop's own.
    std::map<int, std::unique_ptr<Connection>> waiting_;
    std::map<std::string, int> perAddress_;
    bool listening_ = false;
    FrontClock::time_point acceptAgainAt_{};

    std::mutex mutex_;
    /// Back from the workers, each with whether it can carry another request.
    std::vector<std::pair<std::unique_ptr<Connection>, bool>> returned_;
    bool stopping_ = false;

    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread thread_;
};

} // namespace vantor::server
