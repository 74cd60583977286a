// A game server at work: it answers over HTTPS and sends its alerts on time, in threads of its own.
#pragma once

#include "server/game_server.h"

namespace vantor::server {

struct Endpoint {
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Without these two, the service makes a certificate of its own and keeps it in the data folder.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

class Service {
public:
    /// Returns once requests are answered; or nothing, with the reason in `error`.
    static std::unique_ptr<Service> start(Settings settings, Endpoint endpoint, std::string& error);
    /// Finishes the requests under way, and does not wait for idle clients.
    ~Service();

    /// Such as "https://127.0.0.1:40123". Scripts are under "/android/api7/".
    const std::string& baseAddress() const;
    /// The file that a client has to trust.
    const std::filesystem::path& certificateFile() const;
    GameServer& game();

private:
    struct State;
    explicit Service(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace vantor::server
