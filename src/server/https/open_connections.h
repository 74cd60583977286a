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
#include <tuple>
#include <unordered_map>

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
    /// The first goes first.
    struct Rank {
        bool answering = false;
        Clock::time_point heard;
        int socket = -1;

        auto operator<=>(const Rank&) const = default;
    };
    struct Held {
        std::string address;
        Rank rank;
    };
    /// An address, by how many it holds and by the first of them to go, whose socket is its own.
    struct AddressRank {
        std::int64_t fewerHeld;
        Rank first;
        const std::string* address;

        auto operator<=>(const AddressRank& other) const {
            return std::tie(fewerHeld, first) <=> std::tie(other.fewerHeld, other.first);
        }
        bool operator==(const AddressRank& other) const { return (*this <=> other) == 0; }
    };

    using ByAddress = std::map<std::string, std::set<Rank>, std::less<>>;

    /// Takes the address out of the order while its connections change, and puts it back.
    void unrank(ByAddress::const_iterator address);
    void rank(ByAddress::const_iterator address);
    void forget(int socket);

    LastReceived lastReceived_;
    std::unordered_map<int, Held> held_;
    ByAddress byAddress_;
    std::set<AddressRank> addresses_;
};

} // namespace vantor::server
