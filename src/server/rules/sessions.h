// Sessions: a random token for the client, of which the server keeps only a digest.
#pragma once

#include "server/world.h"

#include <deque>

namespace vantor::server {

/// The sessions that the disk would not take. They hold while the server runs, and go into the database
/// with the next request that the disk takes, so that a restart after that keeps them too.
class UnsavedSessions {
public:
    /// The star's oldest end, as they do in the database; and the oldest of all when there are too many.
    void add(std::string digest, StarId star);
    bool empty() const { return sessions_.empty(); }
    std::optional<StarId> starOf(std::string_view digest) const;
    std::optional<StarId> latest() const;
    /// Writes them all into the database. Forget them once that has been committed.
    void write(World& world) const;
    void forget() { sessions_.clear(); }

private:
    struct Session {
        std::string digest;
        StarId star = 0;
    };
    std::deque<Session> sessions_; // oldest first
};

/// Returns the new token. The star's oldest sessions end. While the disk refuses writes, the session lives
/// in memory until it takes them.
std::string openSession(World& world, StarId star);
std::optional<StarId> starOfSession(World& world, std::string_view token);
std::optional<StarId> starOfLatestSession(World& world);

} // namespace vantor::server
