#include "server/https/open_connections.h"

#include <algorithm>

namespace vantor::server {
namespace {

/// Candidates whose bytes the system has seen more lately than the library told us, before the best one
/// left goes anyway: each look costs a system call under the front's lock.
constexpr int mostLooks = 16;
/// The system counts in milliseconds.
constexpr std::chrono::milliseconds sameMoment{5};

} // namespace

OpenConnections::OpenConnections(LastReceived lastReceived) : lastReceived_(std::move(lastReceived)) {}

OpenConnections::Rank OpenConnections::rankOf(int socket, const Held& held) const {
    const auto sockets = byAddress_.find(held.address);
    const auto count = static_cast<std::int64_t>(sockets == byAddress_.end() ? 0 : sockets->second.size());
    return {.fewerHeld = -count, .answering = held.answering, .heard = held.heard, .socket = socket};
}

void OpenConnections::unrank(const std::string& address) {
    if (const auto sockets = byAddress_.find(address); sockets != byAddress_.end())
        for (const int socket : sockets->second)
            ranks_.erase(rankOf(socket, held_.at(socket)));
}

void OpenConnections::rank(const std::string& address) {
    if (const auto sockets = byAddress_.find(address); sockets != byAddress_.end())
        for (const int socket : sockets->second)
            ranks_.insert(rankOf(socket, held_.at(socket)));
}

void OpenConnections::opened(const std::string& address, int socket, Clock::time_point now) {
    // A socket's number comes back once it is closed.
    forget(socket);
    unrank(address);
    held_[socket] = {.address = address, .heard = now, .answering = false};
    byAddress_[address].push_back(socket);
    rank(address);
}

void OpenConnections::closed(const std::string& address, int socket) {
    if (const auto held = held_.find(socket); held != held_.end() && held->second.address == address)
        forget(socket);
}

void OpenConnections::forget(int socket) {
    const auto held = held_.find(socket);
    if (held == held_.end())
        return;
    const std::string address = held->second.address;
    unrank(address);
    held_.erase(held);
    std::vector<int>& sockets = byAddress_.at(address);
    std::erase(sockets, socket);
    if (sockets.empty())
        byAddress_.erase(address);
    else
        rank(address);
}

void OpenConnections::heard(int socket, Clock::time_point now, bool answering) {
    const auto held = held_.find(socket);
    if (held == held_.end())
        return;
    ranks_.erase(rankOf(socket, held->second));
    held->second.heard = std::max(held->second.heard, now);
    held->second.answering = answering;
    ranks_.insert(rankOf(socket, held->second));
}

std::optional<OpenConnections::Closing> OpenConnections::makeRoomFor(const std::string& address) {
    const auto own = byAddress_.find(address);
    const auto ownCount = static_cast<std::int64_t>(own == byAddress_.end() ? 0 : own->second.size());
    for (int look = 0; !ranks_.empty(); ++look) {
        const Rank first = *ranks_.begin();
        if (-first.fewerHeld <= ownCount)
            return std::nullopt;
        // A connection being answered waits for the server, not for its client: only the silent are asked
        // after.
        if (look < mostLooks && !first.answering)
            if (const std::optional<Clock::time_point> received = lastReceived_(first.socket);
                received && *received > first.heard + sameMoment) {
                heard(first.socket, *received);
                continue;
            }
        Closing closing{.address = held_.at(first.socket).address, .socket = first.socket};
        forget(first.socket);
        return closing;
    }
    return std::nullopt;
}

} // namespace vantor::server
