/*
 * Opens sessions and finds the star behind a token, by the token's digest. A new session goes into
 * the database, or into memory while writes are refused, and a lookup asks both. Both places keep
 * a star's newest eight, so a ninth login ends the first.
 */
#include "server/rules/sessions.h"

#include "server/support/secrets.h"

#include <algorithm>

namespace vantor::server {
namespace {

constexpr int sessionsPerStar = 8;
/// About 10 MB. A star has 8 at most, and new stars need the disk.
constexpr std::size_t mostUnsaved = 100'000;

std::optional<StarId> starIn(const std::optional<Row>& row) {
    return row ? std::optional(row->integer("star")) : std::nullopt;
}

void save(World& world, std::string_view digest, StarId star) {
    world.db.run("INSERT INTO sessions (digest, star) VALUES (?, ?)", {digest, star});
    // The offset skips the star's eight newest rows and the limit of -1 takes all the rest. The
    // new row is already in, so it counts as one of the eight.
    world.db.run(R"(DELETE FROM sessions WHERE id IN
                    (SELECT id FROM sessions WHERE star = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                 {star, sessionsPerStar});
}

} // namespace

void UnsavedSessions::add(std::string digest, StarId star) {
    const auto isTheStars = [star](const Session& session) { return session.star == star; };
    // New sessions join at the back, so the first match is the star's oldest. Room is made before
    // the new one is added, which leaves eight.
    if (std::ranges::count_if(sessions_, isTheStars) >= sessionsPerStar)
        sessions_.erase(std::ranges::find_if(sessions_, isTheStars));
    if (sessions_.size() >= mostUnsaved)
        sessions_.pop_front();
    sessions_.push_back({std::move(digest), star});
}

std::optional<StarId> UnsavedSessions::starOf(std::string_view digest) const {
    const auto found = std::ranges::find(sessions_, digest, &Session::digest);
    return found == sessions_.end() ? std::nullopt : std::optional(found->star);
}

std::optional<StarId> UnsavedSessions::latest() const {
    return sessions_.empty() ? std::nullopt : std::optional(sessions_.back().star);
}

void UnsavedSessions::write(World& world) const {
    // Saving from the oldest on gives the newest the highest id, which the trimming in save and
    // the search for the latest session both go by.
    for (const Session& session : sessions_)
        save(world, session.digest, session.star);
}

std::string openSession(World& world, StarId star) {
    std::string token = newSessionToken();
    if (world.writesRefused)
        world.unsavedSessions.add(digestOf(token), star);
    else
        save(world, digestOf(token), star);
    // The caller gets the token itself here and nowhere else, as what was kept is its digest.
    return token;
}

std::optional<StarId> starOfSession(World& world, std::string_view token) {
    const std::string digest = digestOf(token);
    if (const std::optional<StarId> star =
            starIn(world.db.find("SELECT star FROM sessions WHERE digest = ?", {digest})))
        return star;
    return world.unsavedSessions.starOf(digest);
}

std::optional<StarId> starOfLatestSession(World& world) {
    // Any unsaved session comes before the saved ones, whatever their ids.
    if (const std::optional<StarId> star = world.unsavedSessions.latest())
        return star;
    return starIn(world.db.find("SELECT star FROM sessions ORDER BY id DESC LIMIT 1"));
}

} // namespace vantor::server
