/*
 * Decides when a star is called backstage, over which channel and to which game, all from its row
 * in varovozov. Switching alerts on sets the first due time, sendDueAlerts sends what is due and
 * draws the next time, and closeBackstage ends the call and moves on to the next game. The due
 * time is NULL while both kinds of alert are off.
 */
#include "server/rules/alerts.h"

#include "server/rules/outbox.h"

#include <array>

namespace vantor::server {
namespace {

constexpr Seconds firstAlertDelay = minute;
constexpr Seconds shortestPause = 3 * hour;
constexpr Seconds longestPause = 5 * hour;

/// In the order of BackstageGame.
constexpr std::array<Wording, 4> summons{{
    {"The set list is a mess and the bin is waiting. Get backstage, quick!",
     "La liste des morceaux est à jeter et la corbeille attend. Vite, en coulisses !"},
    {"The paparazzi are at the stage door. Get backstage, quick!",
     "Les paparazzis sont à l'entrée des artistes. Vite, en coulisses !"},
    {"The crowd is chanting your name. Get backstage, quick!",
     "Le public scande ton nom. Vite, en coulisses !"},
    {"The amp has blown and the show is about to start. Get backstage, quick!",
     "L'ampli a lâché et le concert va commencer. Vite, en coulisses !"},
}};

/// A window may run past midnight; one that ends where it starts is the whole day.
bool isInsideWindow(Seconds time, std::int64_t start, std::int64_t end) {
    const std::int64_t quarter = time % day / (day / quartersPerDay);
    // The end is exclusive. From 88 to 32 the window holds quarters 90 and 10 but not 40; with
    // equal ends, one of the two last tests holds for any quarter.
    return start < end ? quarter >= start && quarter < end : quarter >= start || quarter < end;
}

/// Spends a text message or a call when the alert can go to the phone.
Address reach(World& world, StarId star) {
    const Row row =
        world.db.one(R"(SELECT email, email_on, phone, phone_on AND confirmed AS by_phone, sms, calls
                                    FROM varovozov JOIN stars ON id = star WHERE star = ?)",
                     {star});
    // A text message is used up before a call, then email is tried, and a notice is what remains.
    // An unconfirmed phone counts as switched off, and the tests above zero keep the counts from
    // going negative.
    if (row.integer("by_phone") && row.integer("sms") > 0) {
        world.db.run("UPDATE varovozov SET sms = sms - 1 WHERE star = ?", {star});
        return {"sms", row.text("phone")};
    }
    if (row.integer("by_phone") && row.integer("calls") > 0) {
        world.db.run("UPDATE varovozov SET calls = calls - 1 WHERE star = ?", {star});
        return {"call", row.text("phone")};
    }
    if (row.integer("email_on") && !row.text("email").empty())
        return {"email", row.text("email")};
    return {"notice", ""};
}

} // namespace

void switchAlerts(World& world, StarId star, AlertKind kind, bool on) {
    world.db.run(kind == AlertKind::phone ? "UPDATE varovozov SET phone_on = ? WHERE star = ?"
                                          : "UPDATE varovozov SET email_on = ? WHERE star = ?",
                 {on, star});
    // A statement of its own, because an UPDATE reads the old values of its row and would miss the
    // switch just made. A due time already set is kept when the second kind is switched on; with
    // both off, had_alert is cleared, so the next alert is a first one again.
    world.db.run(R"(UPDATE varovozov SET next_alert = iif(email_on OR phone_on, ifnull(next_alert, ?), NULL),
                                         had_alert = had_alert AND (email_on OR phone_on) WHERE star = ?)",
                 {world.now + firstAlertDelay, star});
}

void alert(World& world, StarId star, std::optional<BackstageGame> game) {
    const Value chosen = game ? Value(static_cast<int>(*game)) : Value(nullptr);
    // Without a chosen game the stored one stays, and RETURNING gives the value after the update,
    // which picks the wording.
    const Row row = world.db.one(
        "UPDATE varovozov SET alerted_at = ?, game = ifnull(?, game) WHERE star = ? RETURNING game",
        {world.now, chosen, star});
    post(world, star, reach(world, star), summons.at(row.integer("game")));
}

int sendDueAlerts(World& world) {
    int sent = 0;
    // A NULL due time fails the comparison, so stars without alerts are left out. One skipped for
    // its window stays due and goes out on a later call inside it.
    for (const Row& row :
         world.db.all("SELECT star, had_alert, window_start, window_end FROM varovozov WHERE next_alert <= ?",
                      {world.now})) {
        // The first one shows a player who has just switched alerts on what they are, whatever the hour.
        if (row.integer("had_alert") &&
            !isInsideWindow(world.now, row.integer("window_start"), row.integer("window_end")))
            continue;
        const StarId star = row.integer("star");
        alert(world, star, std::nullopt);
        // The pause runs from now and not from the missed due time, so a late alert is not
        // followed by a burst.
        world.db.run("UPDATE varovozov SET had_alert = 1, next_alert = ? WHERE star = ?",
                     {world.sometimeIn(shortestPause, longestPause), star});
        ++sent;
    }
    return sent;
}

// After game 3 comes (3 + 1) % 4 = 0. The test on alerted_at means that closing twice does not
// skip a game.
void closeBackstage(World& world, StarId star) {
    world.db.run(R"(UPDATE varovozov SET alerted_at = NULL, game = (game + 1) % ?
                    WHERE star = ? AND alerted_at IS NOT NULL)",
                 {std::ssize(summons), star});
}

} // namespace vantor::server
