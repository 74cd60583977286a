#include "server/rules/outbox.h"

namespace vantor::server {
namespace {

/// The oldest messages make way when nobody reads the outbox.
constexpr int outboxSize = 1000;

} // namespace

void post(World& world, StarId star, const Address& to, const Wording& text, const std::string& code) {
    const Row owner = world.db.one("SELECT name, language FROM stars WHERE id = ?", {star});
    const std::int64_t id = world.db.insert(
        "INSERT INTO outbox (star, channel, recipient, title, text, code) VALUES (?, ?, ?, ?, ?, ?)",
        {star, to.channel, to.recipient, "VaroVozov - " + owner.text("name"),
         text.in(owner.text("language")) + code, code});
    world.db.run("DELETE FROM outbox WHERE id <= ?", {id - outboxSize});
}

std::vector<OutboxMessage> takeOutbox(World& world) {
    using enum OutboxMessage::Kind;
    std::vector<OutboxMessage> messages;
    for (const Row& row : world.db.all("SELECT * FROM outbox ORDER BY id"))
        messages.push_back({row.text("code").empty() ? alert : confirmationCode, row.text("star"),
                            row.text("channel"), row.text("recipient"), row.text("title"), row.text("text"),
                            row.text("code")});
    // Even an empty delete would write to the disk, and a host asks often.
    if (!messages.empty())
        world.db.run("DELETE FROM outbox");
    return messages;
}

} // namespace vantor::server
