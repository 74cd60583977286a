// What a star's requests cost follows from its own friends and things, not from how many stars the server
// holds: every statement finds its rows through an index, and a resident's friends are counted as they come.
#include "server/fixture.h"
#include "server/peers.h"
#include "server/support/database.h"

#include <sqlite3.h>

#include <mutex>
#include <regex>
#include <set>

namespace vantor::server::test {
namespace {

using Clock = std::chrono::steady_clock;

/// Every statement that a connection opened in its lifetime runs, as it is written.
class StatementRecorder {
public:
    StatementRecorder() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch)); }
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;
    ~StatementRecorder() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch)); }

    static std::set<std::string> take() {
        const std::lock_guard lock(mutex());
        return std::exchange(heard(), {});
    }

private:
    static int watch(sqlite3* connection, char**, const sqlite3_api_routines*) {
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &note, nullptr);
        return SQLITE_OK;
    }
    static int note(unsigned, void*, void*, void* text) {
        // A trigger's statements come as a comment that names it; its own plan is checked with the schema's.
        const std::string statement = static_cast<const char*>(text);
        if (!statement.starts_with("--")) {
            const std::lock_guard lock(mutex());
            heard().insert(statement);
        }
        return 0;
    }
    static std::mutex& mutex() {
        static std::mutex shared;
        return shared;
    }
    static std::set<std::string>& heard() {
        static std::set<std::string> statements;
        return statements;
    }
};

/// The steps of the statement's plan that read a whole table, or a whole index.
Texts scansIn(sqlite3* connection, const std::string& statement) {
    sqlite3_stmt* plan = nullptr;
    const std::string explained = "EXPLAIN QUERY PLAN " + statement;
    if (sqlite3_prepare_v2(connection, explained.c_str(), -1, &plan, nullptr) != SQLITE_OK)
        return {"cannot explain: " + std::string(sqlite3_errmsg(connection))};
    Texts scans;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
        // Rows made of constants, or what a subquery has already narrowed down, are no table's.
        static const std::regex ownRows("SCAN ([0-9]+ )?CONSTANT ROWS?|SCAN \\(subquery.*");
        if (step.starts_with("SCAN ") && !std::regex_match(step, ownRows))
            scans.push_back(step);
    }
    sqlite3_finalize(plan);
    return scans;
}

class ServerSize : public ServerTest {};

TEST_F(ServerSize, EveryStatementOfTheScriptsAndTheAlertsFindsItsRowsThroughAnIndex) {
    const StatementRecorder recorder;
    restart();
    Player ada = join("Ada");
    Player bob = join("Bob");
    bob.befriend(ada);
    const auto requests = goodRequests(ada);
    StatementRecorder::take();
    for (const auto& [script, good] : requests)
        EXPECT_THAT(ada.send(script, good), Not(testing::AnyOf("", "Failure", "not logged in"))) << script;
    for (const std::string script : {"getRoomItems", "getAllSongs"})
        bob.send(script, body({{"user_id", ada.id}}));
    server->runDueAlerts();
    const std::set<std::string> statements = StatementRecorder::take();
    // The triggers' statements too, which run inside the scripts' own.
    Database schema(folder.path / "server.db");
    std::vector<std::string> checked(statements.begin(), statements.end());
    for (const Row& trigger : schema.all("SELECT sql FROM sqlite_schema WHERE type = 'trigger'")) {
        // With values in place of the rows that the trigger is given.
        const std::string sql =
            std::regex_replace(trigger.text("sql"), std::regex("(NEW|OLD)\\.[a-z_]+"), "?");
        const std::size_t when = sql.find("WHEN ") + 5;
        const std::size_t begin = sql.find("BEGIN ");
        checked.push_back("SELECT " + sql.substr(when, begin - when));
        checked.push_back(sql.substr(begin + 6, sql.rfind("; END") - begin - 6));
    }

    sqlite3* connection = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2((folder.path / "server.db").c_str(), &connection, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    EXPECT_GT(statements.size(), 60U);
    for (const std::string& statement : checked)
        EXPECT_THAT(scansIn(connection, statement), IsEmpty()) << statement;
    sqlite3_close(connection);
}

/// The median of the times that the player's friend list takes, in milliseconds.
double friendListMedian(LoopbackClient& player, const std::string& playerId) {
    std::vector<double> times;
    for (int round = 0; round < 31; ++round) {
        const Clock::time_point start = Clock::now();
        EXPECT_THAT(player.send("getAllFriends"), testing::Optional(HasSubstr(playerId)));
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::nth_element(times, times.begin() + 15);
    return times[15];
}

TEST(ServerSizes, AFriendListAmongFiftyThousandStarsCostsWhatItCostsAmongNone) {
    const TemporaryFolder folder;
    const std::unique_ptr<Service> service = startService(folder);
    ASSERT_TRUE(service);
    LoopbackClient player("127.0.0.1", portOf(*service), service->certificateFile());
    const std::string playerId = service->game().addStar({.password = "SECRET1234"});
    const std::string friendId = service->game().addStar({.password = "SECRET1234"});
    ASSERT_THAT(player.send("login", loginBody(playerId)), testing::Optional(HasSubstr(R"("login":1)")));
    player.send("addFriend", body({{"friend_id", friendId}}));
    const double amongNone = friendListMedian(player, friendId);

    // Fifty thousand stars that joined as the game would have them join: each of them MELODY's friend.
    constexpr int crowd = 50'000;
    {
        Database db(folder.path / "server.db");
        db.transaction([&] {
            db.run(R"(WITH RECURSIVE counted(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counted WHERE n < ?)
                      INSERT INTO stars (name, password_hash) SELECT 'Crowd', 'none' FROM counted)",
                   {crowd});
            db.run("INSERT INTO varovozov (star) SELECT id FROM stars WHERE name = 'Crowd'");
            db.run(R"(INSERT INTO friendships (star, friend, accepted)
                      SELECT id, 563, 1 FROM stars WHERE name = 'Crowd'
                      UNION ALL SELECT 563, id, 1 FROM stars WHERE name = 'Crowd')");
        });
    }
    const double amongMany = friendListMedian(player, friendId);
    EXPECT_LT(amongMany, 2 * amongNone + 1) << "against " << amongNone << " ms among none";

    const Node friends(player.send("getAllFriends").value_or(""));
    Database db(folder.path / "server.db");
    const std::string counted =
        db.one("SELECT count(*) FROM mutual_friends WHERE star = 563").text("count(*)");
    EXPECT_GT(std::stoi(counted), crowd);
    EXPECT_EQ(friends.where("user_id", "563")["num_friends"].text(), counted);
    EXPECT_EQ(friends.where("user_id", friendId)["num_friends"].text(), "1") << "a request is no friendship";
    // Her own list has no bound, and new stars go on making friends with her.
    EXPECT_NE(service->game().addStar({.password = "SECRET1234"}), "");
}

TEST_F(ServerSize, ADatabaseMadeBeforeTheIndexesAndCountsGainsThemAndCountsRight) {
    Player ada = join("Ada");
    Player bob = join("Bob");
    Player cy = join("Cy");
    ada.befriend(bob);
    ada.befriend(cy);
    bob.send("addFriend", body({{"friend_id", cy.id}}));
    server.reset();
    {
        Database db(folder.path / "server.db");
        db.runScript(R"sql(
            DROP INDEX sessions_by_star; DROP INDEX posters_by_place; DROP INDEX action_log_by_star;
            DROP TRIGGER friendship_inserted; DROP TRIGGER friendship_accepted;
            DROP TRIGGER friendship_withdrawn; DROP TRIGGER friendship_deleted;
            ALTER TABLE stars DROP COLUMN friends;
            DROP INDEX places_by_finder; ALTER TABLE places DROP COLUMN found_by;
        )sql");
    }
    restart();

    Database db(folder.path / "server.db");
    Texts made;
    for (const Row& row : db.all("SELECT name FROM sqlite_schema WHERE type IN ('index', 'trigger')"))
        made.push_back(row.text("name"));
    EXPECT_THAT(made, testing::IsSupersetOf({"sessions_by_star", "posters_by_place", "action_log_by_star",
                                             "places_by_finder", "friendship_inserted", "friendship_accepted",
                                             "friendship_withdrawn", "friendship_deleted"}));
    const auto melodysFriends = [&] {
        return db.one("SELECT count(*) FROM mutual_friends WHERE star = 563").text("count(*)");
    };
    const auto countOf = [&](Player& star, const std::string& other) {
        return star.friendEntry(other)["num_friends"].text();
    };
    EXPECT_EQ(countOf(bob, ada.id), "3");
    EXPECT_EQ(countOf(ada, bob.id), "2");
    EXPECT_EQ(countOf(ada, "563"), melodysFriends());
    // And they go on counting: an ended friendship, and one made.
    ada.send("deleteFriend", body({{"user_id2", bob.id}}));
    cy.send("acceptFriend", body({{"user_id_friend", bob.id}}));
    EXPECT_EQ(countOf(cy, ada.id), "2");
    EXPECT_EQ(countOf(cy, bob.id), "2");
    EXPECT_EQ(countOf(ada, "563"), melodysFriends());
}

} // namespace
} // namespace vantor::server::test
