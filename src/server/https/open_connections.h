// The connections that are open, by address, and which of them goes first when the process runs out of
// descriptors: one of the address that holds the most, the one that has been silent longest, and one whose
// request is being answered last of all.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantor::server {

class OpenConnections {
public:
    using Clock = std::chrono::steady_clock;
    /// When the system last received bytes on the socket, if it can tell: it sees a handshake and half a
    /// head, which the library hands nobody.
    using LastReceived = std::function<std::optional<Clock::time_point>(int socket)>;

    explicit OpenConnections(LastReceived lastReceived);

    void opened(const std::string& address, int socket, Clock::time_point now);
    void closed(const std::string& address, int socket);
    /// Something came on the connection; `answering` while its request is whole and not yet answered.
    void heard(int socket, Clock::time_point now, bool answering = false);

    std::size_t size() const { return held_.size(); }

    struct Closing {
        std::string address;
        int socket = -1;
    };
    /// The connection to close so that one from the address may come in, forgotten from now on; or nothing
    /// when the address already holds as many as any other.
    std::optional<Closing> makeRoomFor(const std::string& address);

private:
    struct Held {
        std::string address;
        Clock::time_point heard;
        bool answering = false;
    };
    /// The first goes first.
    struct Rank {
        std::int64_t fewerHeld;
        bool answering;
        Clock::time_point heard;
        int socket;

        auto operator<=>(const Rank&) const = default;
    };

    Rank rankOf(int socket, const Held& held) const;
    /// Every connection of an address changes its rank when the address opens or closes one.
    void unrank(const std::string& address);
    void rank(const std::string& address);
    void forget(int socket);

    LastReceived lastReceived_;
    std::unordered_map<int, Held> held_;
    std::map<std::string, std::vector<int>, std::less<>> byAddress_;
    std::set<Rank> ranks_;
};

} // namespace vantor::server
