/*
 * Sends requests to the server and checks accounts from the first login to the saved record: who
 * is let in, what a restart keeps, and what login hands out besides a session. join creates a star
 * with a session, and ask and send then speak for that star. Days pass only when a test moves the
 * fixture's clock. Several tests rely on whether the star still holds its session, because login
 * treats a returning game differently from a new start.
 */
#include "server/fixture.h"

namespace vantor::server::test {
namespace {

using Account = ServerTest;

TEST_F(Account, LoginTurnsAwayStrangersResidentsAndOldClients) {
    const Player ada = join("Ada");
    // The star's own id appears with a wrong password, with an old client and with everything
    // right, so each refusal has a single cause. An old client gets -1 and not 0, even with the
    // right password.
    const std::vector<std::pair<std::string, int>> cases{
        {loginBody(ada.id, "SECRET1235"), 0},
        {loginBody("99999"), 0},
        {loginBody("1 OR 1=1"), 0},
        {loginBody("563", ""), 0},
        {loginBody(ada.id, "SECRET1234", "en", "4.9"), -1},
        {loginBody(ada.id), 1},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content);
        const Reply reply = server->handle("login.php", content, "");
        EXPECT_EQ(Node(reply.body)["login"].number(), expected);
        // A refused login has the same keys as a successful one, so the reply's shape does not
        // depend on the result.
        EXPECT_THAT(Node(reply.body).keys(),
                    ElementsAre("login", "shop_sales", "style_sales", "news", "backstage", "tapjoy"));
        EXPECT_EQ(reply.session.empty(), expected != 1);
    }
}

TEST_F(Account, SessionsSurviveARestartAndNoSecretIsStored) {
    Player ada = join("Ada");
    const Player bob = join("Bob");
    restart();
    // Ada's session was issued before the restart and is used here without a new login.
    EXPECT_EQ(ada.ask("getPlayer")[0]["name"].text(), "Ada");
    EXPECT_EQ(server->latestStarId(), bob.id);

    const std::string stored = everythingStored();
    EXPECT_EQ(stored.find("SECRET1234"), std::string::npos);
    EXPECT_EQ(stored.find(ada.session), std::string::npos);
    // Compares the whole set of permissions, so any right for the group or for others fails too.
    EXPECT_EQ(std::filesystem::status(folder.path / "server.db").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Account, TheRecordComesBackAsSaved) {
    // The quote and the bracket would end an SQL string early if the name were pasted into a
    // statement. It has to come back unchanged.
    Player ada = join("Ada'); --");
    const Node fresh = ada.ask("getPlayer")[0];
    EXPECT_EQ(fresh["name"].text(), "Ada'); --");
    EXPECT_EQ(fresh["house_size"].text(), "6");
    EXPECT_EQ(fresh["hair"].text(), "3");
    EXPECT_EQ(fresh["friend_code"].text(), "");
    EXPECT_EQ(fresh["now"].text(), "1728000000");
    EXPECT_EQ(fresh["sp_highlight"].number(), 0);
    EXPECT_TRUE(fresh["profile"].isNull());
    EXPECT_TRUE(fresh["last_song_time"].isNull());

    // Fields that get a chosen value instead of a number from the counter. emplace below leaves
    // them as they are.
    std::map<std::string, std::string> record{
        {"email", "ada@example.org"}, {"profile", "1"}, {"house_size", "7"}};
    // Every other field gets a number of its own, from 101 upwards, so two fields that swap places
    // in the save or the load cannot go unnoticed.
    int distinct = 100;
    for (const std::string& key : Node(starRecord()).keys())
        if (key != "version" && key != "fb_id")
            record.emplace(key, std::to_string(++distinct));
    ada.send("updatePlayer", starRecord(record));
    const Node saved = ada.ask("getPlayer")[0];
    for (const auto& [key, value] : record)
        EXPECT_EQ(saved[key].text(), value) << key;
}

TEST_F(Account, TheWelcomeComesOnceOnTheFirstReturn) {
    Player ada = join("Ada");
    // This login must not use up the welcome, which the next one still expects.
    EXPECT_EQ(ada.logIn()["news"].size(), 0) << "the game back from the background, with its session";
    ada.session.clear(); // the game started again
    const Node news = ada.logIn("fr")["news"];
    EXPECT_THAT(news.column("title"), ElementsAre("Te revoilà !"));
    EXPECT_THAT(news[0].keys(), testing::UnorderedElementsAre("title", "msg", "button", "alert", "link"));
    ada.session.clear();
    EXPECT_EQ(ada.logIn()["news"].size(), 0);
}

TEST_F(Account, TheLoginChainCountsDaysInARow) {
    Player ada = join("Ada");
    // Each pause runs from the login before. An hour keeps the chain at 1, a day later it is 2,
    // another day makes 3, and a gap of two days starts again at 1.
    for (const auto& [pause, chain] :
         {std::pair{oneHour, "1"}, {oneDay, "2"}, {oneDay, "3"}, {2 * oneDay, "1"}}) {
        // Moves the clock on and keeps the old time, which is when the star last logged in. The
        // record must report that time and not the new one.
        const double previous = std::exchange(now, now + pause);
        ada.logIn();
        const Node star = ada.ask("getPlayer")[0];
        EXPECT_EQ(star["login_chain"].text(), chain);
        EXPECT_EQ(std::stod(star["timestamp"].text()), previous);
    }
}

TEST_F(Account, OffersAreHandedOverOnceAndSurviveASave) {
    Player ada = join("Ada");
    EXPECT_TRUE(server->creditOffer(ada.id, 2, 0));
    EXPECT_TRUE(server->creditOffer(ada.id, 3, 400));
    EXPECT_FALSE(server->creditOffer(ada.id, -1, 0));
    EXPECT_FALSE(server->creditOffer("563", 1, 1));
    // Saves the star between the credit and the login. The credits must not be overwritten by the
    // game's own copy of the record.
    ada.send("updatePlayer", starRecord());

    const Node earnings = ada.logIn()["tapjoy"];
    // Both credits arrive as one sum, 2 + 3, and the refused -1 is not part of it.
    EXPECT_EQ(earnings[0].number(), 5);
    EXPECT_EQ(earnings[1].number(), 400);
    EXPECT_EQ(ada.logIn()["tapjoy"][1].number(), 0);
}

TEST_F(Account, AStarAddedByTheOperatorIsReadyToPlay) {
    // addStar returns the new star's id. There is no session yet, so the login below is a fresh
    // start, and still brings no welcome.
    Player ada{server, server->addStar({.name = "Ada", .password = "SECRET1234", .coins = 500})};
    EXPECT_EQ(ada.logIn()["news"].size(), 0);
    EXPECT_EQ(ada.ask("getPlayer")[0]["coins"].text(), "500");
    EXPECT_EQ(ada.houseOf(ada.id).size(), 50);
    EXPECT_EQ(ada.ask("getStorage", body({{"clothes", "1"}})).size(), 6);
    // A house size that is refused gives an empty id instead of a star.
    EXPECT_EQ(server->addStar({.houseSize = 11}), "");
}

TEST_F(Account, ObjectivesAreTextsButTheFinishedMarkerIsANumber) {
    Player ada = join("Ada");
    EXPECT_EQ(ada.send("getObjectives"), "[]");
    ada.send(
        "setObjectives",
        R"([{"objectiveId":10, "active":1, "counter":0},{"objectiveId":20, "active":1, "counter":666}])");
    // Names only objective 10, so 20 must keep its values: a save updates the objectives it lists
    // and does not replace the whole set.
    ada.send("setObjectives", R"([{"objectiveId":10, "active":0, "counter":-999}])");
    EXPECT_THAT(ada.ask("getObjectives").column("counter"), ElementsAre("-999", "666"));
    EXPECT_THAT(ada.ask("getObjectives").column("active"), ElementsAre("0", "1"));

    ada.send("setObjectives", R"([{"objectiveId":10, "active":0, "counter":666}])");
    // The key is objectiveId when sent and objective_id when read back.
    EXPECT_EQ(ada.ask("getObjectives").where("objective_id", "10")["counter"].number(), 666);
}

} // namespace
} // namespace vantor::server::test
