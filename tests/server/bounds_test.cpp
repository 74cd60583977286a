// The lists that a star grows have bounds far above what the game makes; a request past one changes nothing,
// and a star that fills its lists and reads them back keeps nobody else waiting.
#include "server/fixture.h"
#include "server/peers.h"
#include "server/rules/limits.h"
#include "server/support/database.h"

namespace vantor::server::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Rows made at once, so that a test reaches a bound without asking thousands of times.
constexpr const char* counted = "WITH RECURSIVE counted(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counted "
                                "WHERE n < ?2) ";

std::string storedEntry(int item) {
    return R"({"item_id":)" + std::to_string(item) + R"(,"layer_id":0,"colour":-1,"clothes":1})";
}

std::string objectiveRow(int id) {
    return R"({"objectiveId":)" + std::to_string(id) + R"(,"active":1,"counter":0})";
}

std::string song(const std::string& title) {
    return body({{"genre", "1"},
                 {"theme", "2"},
                 {"title", title},
                 {"sales", "3"},
                 {"chart", "4"},
                 {"friend1_id", "0"},
                 {"friend2_id", "0"},
                 {"friend3_id", "0"}});
}

class Bounds : public ServerTest {
protected:
    /// Gives the star rows up to so many below the bound: the statements take the star and how many to add.
    void fillBelow(const std::string& owned, int below, const Texts& statements) {
        Database db(folder.path / "server.db");
        const std::int64_t star = std::stoll(ada.id);
        const std::int64_t held =
            db.one("SELECT count(*) FROM " + owned + " = ?", {star}).integer("count(*)");
        db.transaction([&] {
            for (const std::string& statement : statements)
                db.run(counted + statement, {star, below - held});
        });
    }

    Player ada = join("Ada");
};

TEST_F(Bounds, EachListTakesItsBoundAndARequestPastItChangesNothing) {
    const Player bob = join("Bob");
    const Player cy = join("Cy");
    const auto places = ada.ask("getPosterLocations", body({{"lat", "1.5"}, {"lon", "2.5"}})).keys();
    const auto posterAt = [](const std::string& place) {
        return body({{"foursquare_id", place}, {"design", "1"}, {"add_friend", "0"}});
    };
    const auto near = [](const std::string& latitude) { return body({{"lat", latitude}, {"lon", "2.5"}}); };
    const struct {
        const char* name;
        /// The star's rows, as "table WHERE column".
        std::string owned;
        int bound;
        Texts fill;
        std::string script;
        /// The last fits, the one after it does not; the pair in one request goes past the bound as well.
        std::string last, past, pair;
        /// Changes a row that is there already, which a full list still takes.
        std::string again;
        /// How many rows the last adds.
        int fits = 1;
    } cases[] = {
        {"storage",
         "storage WHERE star",
         mostStoredKinds,
         {"INSERT INTO storage SELECT ?1, 0, 1000 + n, 1, -1, 1 FROM counted"},
         "addStorage",
         "[" + storedEntry(1) + "]",
         "[" + storedEntry(2) + "]",
         "[" + storedEntry(2) + "," + storedEntry(3) + "]",
         "[" + storedEntry(1) + "," + storedEntry(1) + "]"},
        {"objectives",
         "objectives WHERE star",
         mostObjectives,
         {"INSERT INTO objectives SELECT ?1, 1000 + n, 1, 0 FROM counted"},
         "setObjectives",
         "[" + objectiveRow(1) + "]",
         "[" + objectiveRow(2) + "]",
         "[" + objectiveRow(2) + "," + objectiveRow(3) + "]",
         "[" + objectiveRow(1003) + "]"},
        {"songs",
         "songs WHERE star",
         mostSongs,
         {"INSERT INTO songs (star, title, genre, theme, sales, chart, friend1_id, friend2_id, friend3_id, "
          "recorded_at) SELECT ?1, 'Old', 0, 0, 0, -1, 0, 0, 0, 0 FROM counted"},
         "addSong",
         song("Last"),
         song("Past"),
         "",
         ""},
        {"the log",
         "action_log WHERE star",
         mostLogEntries,
         {"INSERT INTO action_log SELECT ?1, 0, 0, 2, 'starcash1' FROM counted"},
         "addToLog",
         body({{"action", "0"}, {"value", "2"}, {"data", "starcash1"}}),
         body({{"action", "0"}, {"value", "2"}, {"data", "starcash2"}}),
         "",
         ""},
        {"posters",
         "posters WHERE star",
         mostPosters,
         {"INSERT INTO places SELECT 'filled-' || n, 'Filled', 0, NULL, NULL FROM counted",
          "INSERT INTO posters (place, star, design, add_friend, placed_at) SELECT 'filled-' || n, ?1, 1, 0, "
          "0 FROM counted"},
         "setPoster",
         posterAt(places.at(0)),
         posterAt(places.at(1)),
         "",
         posterAt(places.at(0))},
        {"friends",
         "friendships WHERE star",
         mostFriendships,
         {"INSERT INTO stars (id, name) SELECT 100000 + n, 'Resident' FROM counted",
          "INSERT INTO friendships (star, friend, accepted) SELECT ?1, 100000 + n, 1 FROM counted"},
         "addFriend",
         body({{"friend_id", bob.id}}),
         body({{"friend_id", cy.id}}),
         "",
         ""},
        {"places found",
         "places WHERE found_by",
         mostPlacesFound,
         {"INSERT INTO places SELECT 'found-' || n, 'Found', 0, NULL, ?1 FROM counted"},
         "getPosterLocations",
         near("10.5"),
         near("20.5"),
         "",
         near("10.5"),
         6},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fillBelow(each.owned, each.bound - each.fits, each.fill);
        std::string before = everythingStored();
        if (!each.pair.empty()) {
            EXPECT_EQ(ada.send(each.script, each.pair), "Failure");
            EXPECT_TRUE(everythingStored() == before);
        }
        EXPECT_THAT(ada.send(each.script, each.last), Not(testing::AnyOf("Failure", "0")));
        if (!each.again.empty()) {
            EXPECT_THAT(ada.send(each.script, each.again), Not(testing::AnyOf("Failure", "0")));
        }
        before = everythingStored();
        EXPECT_EQ(ada.send(each.script, each.past), "Failure");
        EXPECT_TRUE(everythingStored() == before);
    }

    // The list comes back bounded, the newest first.
    const Node songs = ada.songsOf(ada.id);
    EXPECT_EQ(songs.size(), songsInHistory);
    EXPECT_EQ(songs[0]["title"].text(), "Last");
    EXPECT_EQ(ada.ask("getPlayer")[0]["num_songs"].text(), std::to_string(mostSongs));
    // A full list is full for those who ask to join it, too.
    EXPECT_EQ(Player(cy).send("addFriend", body({{"friend_id", ada.id}})), "Failure");
}

TEST_F(Bounds, ListsLongerThanTheGameSendsAreRefusedWhole) {
    const auto listOf = [](const std::string& key, int entries) {
        std::string list = "[";
        for (int entry = 0; entry < entries; ++entry)
            list += (entry ? ",{\"" : "{\"") + key + R"(":"563"})";
        return list + "]";
    };
    const std::string before = everythingStored();
    EXPECT_EQ(ada.send("startJamAll", listOf("friend_id", mostFriendships + 1)), "Failure");
    EXPECT_EQ(ada.send("acceptAllFriends", listOf("user_id", mostFriendships + 1)), "Failure");
    EXPECT_EQ(ada.send("getFBFriends", listOf("fb_id", mostSocialFriends + 1)), "Failure");
    EXPECT_TRUE(everythingStored() == before);
    EXPECT_EQ(ada.send("startJamAll", listOf("friend_id", mostFriendships)), "1");
}

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer keeps up to 256 MiB of what is freed, for a while.
constexpr long mostGrowthKiB = 512 * 1024;
/// It makes every request cost several times as much: four connections, as many as there are workers, keep
/// the same share of them busy with fewer requests in line before the player's.
constexpr int fillerConnections = 4;
#else
constexpr long mostGrowthKiB = 64 * 1024;
constexpr int fillerConnections = ListFiller::sessionsKept;
#endif

TEST(BoundsOverHttps, AStarThatFillsItsListsAndReadsThemBackKeepsNobodyWaiting) {
    const TemporaryFolder folder;
    const std::unique_ptr<Service> service = startService(folder);
    ASSERT_TRUE(service);
    const int port = portOf(*service);
    const std::filesystem::path& certificate = service->certificateFile();
    const std::string playerId = service->game().addStar({.password = "SECRET1234"});
    const std::string fillerId = service->game().addStar({.password = "SECRET1234"});
    LoopbackClient player("127.0.0.1", port, certificate);
    ASSERT_THAT(player.send("login", loginBody(playerId)), testing::Optional(HasSubstr(R"("login":1)")));
    const long residentBefore = residentKiB();

    ListFiller filler("127.0.0.2", port, certificate, fillerId, "SECRET1234", fillerConnections);

    // The player asks every hundredth of a second, on its one connection, and times every reply.
    std::vector<double> times;
    int unanswered = 0;
    const Clock::time_point end = Clock::now() + 8s;
    for (int round = 0; Clock::now() < end; ++round) {
        const Clock::time_point start = Clock::now();
        const std::string script = round % 2 ? "getAllFriends" : "getPlayer";
        const std::string reply = player.send(script).value_or("");
        unanswered += reply.starts_with('[') && reply != "[]" ? 0 : 1;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(10ms);
    }
    filler.stop();

    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(player.connectionsMade(), 1);
    std::ranges::sort(times);
    EXPECT_LT(times.back(), 500) << "median " << times[times.size() / 2] << " ms of " << times.size();
    EXPECT_GT(filler.asked(), 50);
    EXPECT_GT(filler.refused(), 0);
    EXPECT_EQ(filler.unanswered(), 0);
    EXPECT_LT(residentKiB() - residentBefore, mostGrowthKiB);

    Database db(folder.path / "server.db");
    const auto held = [&](const std::string& table) {
        return db.one("SELECT count(*) FROM " + table + " WHERE star = ?", {std::stoll(fillerId)})
            .integer("count(*)");
    };
    // A list of a thousand that would go past the bound is refused whole.
    EXPECT_GT(held("storage"), mostStoredKinds - 1000);
    EXPECT_LE(held("storage"), mostStoredKinds);
    EXPECT_EQ(held("objectives"), mostObjectives);
}

} // namespace
} // namespace vantor::server::test
