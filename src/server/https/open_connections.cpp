/*
 * Keeps three views of the same sockets in step: one finds a socket's address and rank, one sorts
 * the sockets of an address, and one sorts the addresses by how many they hold. A change takes the
 * address out of the last view, alters its sockets and puts it back, because its place there is
 * built from them. Nothing here locks, so calls must come one at a time.
 */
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

// Rebuilds the key from the address's sockets, so it must run before they change: afterwards the
// key would match nothing and a stale entry would stay.
void OpenConnections::unrank(ByAddress::const_iterator address) {
    if (address != byAddress_.end())
        addresses_.erase({.fewerHeld = -static_cast<std::int64_t>(address->second.size()),
                          .first = *address->second.begin(),
                          .address = &address->first});
}

// The count is negated so that the largest holder sorts first: five sockets give -5, ahead of -2.
// The pointer stays good because a map never moves its keys.
void OpenConnections::rank(ByAddress::const_iterator address) {
    if (address != byAddress_.end() && !address->second.empty())
        addresses_.insert({.fewerHeld = -static_cast<std::int64_t>(address->second.size()),
                           .first = *address->second.begin(),
                           .address = &address->first});
}

void OpenConnections::opened(const std::string& address, int socket, Clock::time_point now) {
    // A socket's number comes back once it is closed.
    forget(socket);
    const Rank rank{.answering = false, .heard = now, .socket = socket};
    auto sockets = byAddress_.find(address);
    unrank(sockets);
    if (sockets == byAddress_.end())
        sockets = byAddress_.emplace(address, std::set<Rank>()).first;
    sockets->second.insert(rank);
    held_[socket] = {.address = address, .rank = rank};
    this->rank(sockets);
}

// makeRoomFor forgets a socket before its close is reported, and by then the number may belong to
// another address, whose entry must stay.
void OpenConnections::closed(const std::string& address, int socket) {
    if (const auto held = held_.find(socket); held != held_.end() && held->second.address == address)
        forget(socket);
}

void OpenConnections::forget(int socket) {
    const auto held = held_.find(socket);
    if (held == held_.end())
        return;
    const auto sockets = byAddress_.find(held->second.address);
    unrank(sockets);
    sockets->second.erase(held->second.rank);
    held_.erase(held);
    if (sockets->second.empty())
        byAddress_.erase(sockets);
    else
        rank(sockets);
}

void OpenConnections::heard(int socket, Clock::time_point now, bool answering) {
    const auto held = held_.find(socket);
    if (held == held_.end())
        return;
    Rank& rank = held->second.rank;
    const auto sockets = byAddress_.find(held->second.address);
    unrank(sockets);
    sockets->second.erase(rank);
    // Times may arrive out of order; an older one must not make the connection look silent for
    // longer.
    rank.heard = std::max(rank.heard, now);
    rank.answering = answering;
    sockets->second.insert(rank);
    this->rank(sockets);
}

std::optional<OpenConnections::Closing> OpenConnections::makeRoomFor(const std::string& address) {
    const auto own = byAddress_.find(address);
    const auto ownCount = static_cast<std::int64_t>(own == byAddress_.end() ? 0 : own->second.size());
    for (int look = 0; !addresses_.empty(); ++look) {
        const AddressRank first = *addresses_.begin();
        // With three held by the newcomer's address, a largest holder of three loses nothing, and
        // one of four gives up a connection.
        if (-first.fewerHeld <= ownCount)
            return std::nullopt;
        const int socket = first.first.socket;
        // A connection being answered waits for the server, not for its client: only the silent are asked.
        if (look < mostLooks && !first.first.answering)
            if (const std::optional<Clock::time_point> received = lastReceived_(socket);
                received && *received > first.first.heard + sameMoment) {
                heard(socket, *received);
                continue;
            }
        // The address is copied before forget, which may erase the string it points to.
        Closing closing{.address = *first.address, .socket = socket};
        forget(socket);
        return closing;
    }
    return std::nullopt;
}

} // namespace vantor::server
