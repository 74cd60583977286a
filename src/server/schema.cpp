/*
 * Creates the database's tables and brings older databases up to date, going by the version number
 * that SQLite keeps in the file. The first schema makes version 1, and the upgrades lead on from
 * there one by one, for new and old databases alike. The rules build on these tables: their
 * upserts need the unique keys, and some inserts name no columns and so need the column order.
 * Residents move in last, and only into a new database.
 */
#include "server/schema.h"

#include "server/town/moving_in.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vantor::server {
namespace {

// Where a column goes into a reply as it stands, it is named after the reply's key.
constexpr const char* firstSchema = R"sql(
CREATE TABLE stars (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    password_hash TEXT,                             -- NULL for a resident, who cannot log in
    friend_code TEXT UNIQUE COLLATE NOCASE,
    fb_id TEXT,
    email TEXT,
    profile INT NOT NULL DEFAULT 0,
    version TEXT NOT NULL DEFAULT '5.0',
    language TEXT NOT NULL DEFAULT 'en',
    fame INT NOT NULL DEFAULT 0,
    coins INT NOT NULL DEFAULT 0,
    dollars INT NOT NULL DEFAULT 0,
    house_size INT NOT NULL DEFAULT 6,
    last_x INT NOT NULL DEFAULT 2,
    last_y INT NOT NULL DEFAULT 4,
    skin_colour INT, shirt INT, trousers INT, shoes INT, head_acc INT, hand_acc INT, eyes INT, mouth INT,
    hair INT, shirt_colour INT, hair_colour INT, shoes_colour INT, trousers_colour INT, hand_acc_colour INT,
    head_acc_colour INT, eyes_colour INT, mouth_colour INT,
    logins INT NOT NULL DEFAULT 0,
    login_chain INT NOT NULL DEFAULT 0,             -- days in a row with a login
    last_login INT NOT NULL DEFAULT 0,
    previous_login INT NOT NULL DEFAULT 0,
    dollars_owed INT NOT NULL DEFAULT 0,            -- handed over with the next login
    coins_owed INT NOT NULL DEFAULT 0
);
CREATE INDEX stars_by_fb_id ON stars (fb_id);
INSERT INTO sqlite_sequence VALUES ('stars', 1000); -- the ids below are kept for residents

CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    digest TEXT NOT NULL UNIQUE,
    star INT NOT NULL REFERENCES stars
);

-- A friendship is two rows, one from each side.
CREATE TABLE friendships (
    star INT NOT NULL REFERENCES stars,
    friend INT NOT NULL REFERENCES stars,
    accepted INT NOT NULL,
    last_jam INT NOT NULL DEFAULT 0,                -- when the star last jammed at the friend's
    jams_owed INT NOT NULL DEFAULT 0,               -- the friend's jams that the star is not yet paid for
    jams_told INT NOT NULL DEFAULT 0,               -- how many of them the last friend list carried
    UNIQUE (star, friend)
);
CREATE VIEW mutual_friends AS
    SELECT mine.star, mine.friend FROM friendships mine
    JOIN friendships theirs ON theirs.star = mine.friend AND theirs.friend = mine.star
    WHERE mine.accepted AND theirs.accepted;

CREATE TABLE storage (
    star INT NOT NULL REFERENCES stars,
    clothes INT NOT NULL, item_id INT NOT NULL, layer_id INT NOT NULL, colour INT NOT NULL,
    count INT NOT NULL,
    UNIQUE (star, clothes, item_id, layer_id, colour)
);

CREATE TABLE room_items (
    star INT NOT NULL REFERENCES stars,
    x INT NOT NULL, y INT NOT NULL, level INT NOT NULL,
    item_id INT NOT NULL, layer_id INT NOT NULL, rotation INT NOT NULL, colour INT NOT NULL,
    practice_time REAL NOT NULL,
    PRIMARY KEY (star, x, y, level)
) WITHOUT ROWID;

-- The cascades make a practice follow its item, and end with it.
CREATE TABLE practices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    star INT NOT NULL, x INT NOT NULL, y INT NOT NULL, level INT NOT NULL,
    task_id INT NOT NULL, start_time INT NOT NULL, duration REAL NOT NULL,
    UNIQUE (star, x, y, level),
    FOREIGN KEY (star, x, y, level) REFERENCES room_items ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE TABLE objectives (
    star INT NOT NULL REFERENCES stars,
    objective_id INT NOT NULL, active INT NOT NULL, counter INT NOT NULL,
    PRIMARY KEY (star, objective_id)
) WITHOUT ROWID;

CREATE TABLE songs (
    id INTEGER PRIMARY KEY,
    star INT NOT NULL REFERENCES stars,
    title TEXT NOT NULL, genre INT NOT NULL, theme INT NOT NULL, sales INT NOT NULL, chart INT NOT NULL,
    friend1_id INT NOT NULL, friend2_id INT NOT NULL, friend3_id INT NOT NULL,
    recorded_at INT NOT NULL
);
CREATE INDEX songs_by_star ON songs (star);

CREATE TABLE places (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    change_count INT NOT NULL,
    rival_due INT                                   -- when a resident takes the first position back
) WITHOUT ROWID;
CREATE INDEX places_by_rival_due ON places (rival_due) WHERE rival_due IS NOT NULL;

CREATE TABLE posters (
    id INTEGER PRIMARY KEY,
    place TEXT NOT NULL REFERENCES places,
    star INT NOT NULL REFERENCES stars,
    design INT NOT NULL, add_friend INT NOT NULL, placed_at INT NOT NULL,
    first_at INT NOT NULL DEFAULT 0,                -- when it last took the first position
    turn INT NOT NULL DEFAULT 0,                    -- the place's change count then: the highest hangs first
    UNIQUE (place, star)
);
CREATE INDEX posters_by_star ON posters (star);

CREATE TABLE varovozov (
    star INTEGER PRIMARY KEY REFERENCES stars,
    email_on INT NOT NULL DEFAULT 0,
    phone_on INT NOT NULL DEFAULT 0,
    window_start INT NOT NULL DEFAULT 0,            -- quarter hours of the universal day
    window_end INT NOT NULL DEFAULT 0,
    phone TEXT NOT NULL DEFAULT '',
    confirmed INT NOT NULL DEFAULT 0,
    code_digest TEXT,
    tries_left INT NOT NULL DEFAULT 0,
    codes_day INT NOT NULL DEFAULT 0,
    codes_sent INT NOT NULL DEFAULT 0,              -- on that day
    had_free_package INT NOT NULL DEFAULT 0,
    level INT NOT NULL DEFAULT 0,                   -- of the best package delivered
    gold INT NOT NULL DEFAULT 0,
    sms INT NOT NULL DEFAULT 0,
    calls INT NOT NULL DEFAULT 0,
    sparkle INT GENERATED ALWAYS AS (gold AND phone_on AND sms + calls > 0),
    next_alert INT,
    had_alert INT NOT NULL DEFAULT 0,               -- since alerts were switched on
    alerted_at INT,                                 -- backstage is open while this is set
    game INT NOT NULL DEFAULT 0
);
CREATE INDEX varovozov_by_next_alert ON varovozov (next_alert) WHERE next_alert IS NOT NULL;

CREATE TABLE outbox (
    id INTEGER PRIMARY KEY,
    star INT NOT NULL REFERENCES stars,
    channel TEXT NOT NULL, recipient TEXT NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL,
    code TEXT NOT NULL                              -- empty for an alert
);

CREATE TABLE action_log (
    star INT NOT NULL REFERENCES stars,
    time INT NOT NULL, action INT NOT NULL, value INT NOT NULL, data TEXT NOT NULL
);

PRAGMA user_version = 1;
)sql";

// Each brings a database from the version before it to the next, in place; a new one goes through them all.
constexpr auto upgrades = std::to_array<const char*>({
    R"sql(
-- A friendship's jams outlive it, so that one made again waits as long as the old one would have.
CREATE TABLE past_jams (
    star INT NOT NULL,
    friend INT NOT NULL,
    last_jam INT NOT NULL,
    PRIMARY KEY (star, friend)
) WITHOUT ROWID;
)sql",
});

// The first schema counts as 1 and each upgrade adds one, so with a single upgrade this is 2. A
// change to the tables belongs in a new entry at the end of the upgrades, which raises this number
// by itself. An edit to an older script would not reach the databases that are already past it,
// and taking an entry out or moving one would shift the steps of all that follow.
constexpr std::int64_t schemaVersion = 1 + std::ssize(upgrades);

} // namespace

// Safe to call on a database in any state from empty to current: one at version 0 gets the schema,
// the upgrades and the residents, one at version 1 gets the upgrades, and one at version 2 is left
// alone. Throws when the version is higher than this server knows.
void prepareDatabase(World& world) {
    // SQLite reports 0 for a database whose version was never set, which is how a new one is told
    // from the rest. The value is read once and kept, because the scripts below change the number
    // in the file.
    const std::int64_t version = world.db.one("PRAGMA user_version").integer("user_version");
    // This comes before any script runs, so a database that is too new is refused unchanged.
    if (version > schemaVersion)
        throw std::runtime_error("it was written by a later version of the game");
    // The script's last statement sets the version to 1. Within it, the row for sqlite_sequence
    // must follow the table of stars, since SQLite makes that table along with the first
    // AUTOINCREMENT one; it lets the first star created without an id get 1001.
    if (version == 0)
        world.db.runScript(firstSchema);
    // A new database still has 0 in the variable though its file now says 1, so the count starts
    // from at least 1. From there each round climbs one version, and a current database makes no
    // round at all.
    for (std::int64_t reached = std::max<std::int64_t>(version, 1); reached < schemaVersion; ++reached) {
        // The script that leads away from version n stands at n - 1: version 1 takes entry 0 to
        // reach 2.
        world.db.runScript(upgrades[reached - 1]);
        world.db.runScript(("PRAGMA user_version = " + std::to_string(reached + 1)).c_str());
    }
    // The variable still holds the version found at the start, so this is true for a new database
    // even now. It waits for the upgrades so that the residents meet the newest tables, and an
    // older database, which is past this step, does not get them twice.
    if (version == 0)
        moveResidentsIn(world);
}

} // namespace vantor::server
