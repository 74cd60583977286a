#include "server/rules/sessions.h"

#include "server/support/secrets.h"

namespace vantor::server {
namespace {

constexpr int sessionsPerStar = 8;

std::optional<StarId> starIn(const std::optional<Row>& row) {
    return row ? std::optional(row->integer("star")) : std::nullopt;
}

} // namespace

std::string openSession(World& world, StarId star) {
    std::string token = newSessionToken();
    world.db.run("INSERT INTO sessions (digest, star) VALUES (?, ?)", {digestOf(token), star});
    world.db.run(R"(DELETE FROM sessions WHERE id IN
                    (SELECT id FROM sessions WHERE star = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                 {star, sessionsPerStar});
    return token;
}

std::optional<StarId> starOfSession(World& world, std::string_view token) {
    return starIn(world.db.find("SELECT star FROM sessions WHERE digest = ?", {digestOf(token)}));
}

std::optional<StarId> starOfLatestSession(World& world) {
    return starIn(world.db.find("SELECT star FROM sessions ORDER BY id DESC LIMIT 1"));
}

} // namespace vantor::server
