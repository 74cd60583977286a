// A disk that will not take a write: the write is told as by a server that is down, and kept when it is sent
// again; logins and reads go on meanwhile.
#include "server/fixture.h"
#include "support/file_size_limit.h"

namespace vantor::server::test {
namespace {

using vantor::test::FileSizeLimit;

/// Smaller than any of the database's files, so that every write to them fails.
constexpr rlim_t fullDisk = 1024;

// Both stars join while the disk still takes writes; each test then fills it for the length of one
// block.
class FullDisk : public ServerTest {
protected:
    // Calls the server directly because Player::send drops the unavailable flag. It also leaves
    // the player's session as it was, whatever the failed reply carries.
    Reply handle(Player& player, const std::string& script, const std::string& content) {
        return server->handle(script + ".php", content, player.session);
    }

    Player ada = join("Ada");
    Player bob = join("Bob");
};

TEST_F(FullDisk, AWriteIsToldAsDownChangesNothingAndIsKeptWhenSentAgain) {
    ada.befriend(bob);
    // Stores amounts that differ from the reward's, so that 1010 coins and 2 dollars can only come
    // from the write that is sent again.
    ASSERT_EQ(ada.send("updatePlayer", starRecord({{"coins", "10"}, {"dollars", "0"}})), "1");
    const std::string reward = starRecord({{"coins", "1010"}, {"dollars", "2"}});
    const std::map<std::string, std::string> writes{
        {"updatePlayer", reward},
        {"addStorage", R"([{"item_id":3, "layer_id":0, "colour":-1, "clothes":0}])"},
        {"startJam", body({{"friend_id", bob.id}})},
        {"setFriendCode", body({{"friend_code", "Ada1"}})},
        {"createUser", body({{"starname", "Cy"}, {"password", "SECRET1234"}, {"ismale", "0"}})},
    };
    // Taken before the limit starts, then compared while it still holds, to show that none of the
    // refused writes left a part behind.
    const std::string before = everythingStored();
    {
        FileSizeLimit full(fullDisk);
        for (const auto& [script, content] : writes) {
            const Reply reply = handle(ada, script, content);
            EXPECT_EQ(reply.body, "Failure") << script;
            EXPECT_TRUE(reply.unavailable) << script;
        }
        const Reply malformed = handle(ada, "updatePlayer", "{");
        EXPECT_FALSE(malformed.unavailable) << "a fault of the request is no fault of the disk";
        EXPECT_EQ(everythingStored(), before);
    }

    // The same bodies go out again unchanged. The single item found in storage afterwards shows
    // that the refused try was not added as well.
    for (const auto& [script, content] : writes)
        EXPECT_NE(ada.send(script, content), "Failure") << script;
    const Node player = ada.ask("getPlayer")[0];
    EXPECT_EQ(player["coins"].text(), "1010");
    EXPECT_EQ(player["dollars"].text(), "2");
    EXPECT_EQ(ada.ask("getStorage", body({{"clothes", "0"}})).size(), 1);
    // Reading after a restart proves that the coins reached the file and were not just held in
    // memory.
    restart();
    EXPECT_EQ(ada.ask("getPlayer")[0]["coins"].text(), "1010");
}

TEST_F(FullDisk, LoginsAndReadsGoOnAndTheNewSessionsOutliveARestartOnceThereIsRoom) {
    ada.befriend(bob);
    bob.send("startJam", body({{"friend_id", ada.id}}));
    ASSERT_TRUE(server->creditOffer(ada.id, 5, 7));
    // A second device of the same star: it has Ada's id but gets its own session, and both
    // sessions must work side by side.
    Player phone{server, ada.id};
    {
        FileSizeLimit full(fullDisk);
        // The login succeeds, but what it would hand out once, the earnings and the welcome, is
        // held back while its delivery can't be recorded. The last login of this test gets both.
        const Node login = phone.logIn();
        EXPECT_EQ(login["login"].number(), 1);
        EXPECT_EQ(login["tapjoy"][0].number() + login["tapjoy"][1].number(), 0) << "the earnings wait";
        EXPECT_EQ(login["news"].size(), 0) << "the welcome waits";
        EXPECT_NE(phone.session, ada.session);
        for (Player* player : {&phone, &ada}) {
            EXPECT_EQ(player->ask("getPlayer")[0]["user_id"].text(), ada.id);
            EXPECT_EQ(player->friendEntry(bob.id)["name"].text(), "Bob");
            EXPECT_NE(player->send("getRoomItems", body({{"user_id", ada.id}})), "Failure");
            EXPECT_NE(player->send("getAllPosters"), "Failure");
            EXPECT_NE(player->send("spm_getVaroVozovSettings"), "Failure");
        }
        EXPECT_EQ(server->latestStarId(), ada.id);
    }
    // The first request that the disk takes writes the session down with it.
    EXPECT_NE(bob.send("getPlayer"), "Failure");
    // Sessions held only in memory would be lost here, so the phone's next request works without a
    // login only if its session was written down.
    restart();
    EXPECT_EQ(phone.ask("getPlayer")[0]["user_id"].text(), ada.id);
    EXPECT_EQ(phone.friendEntry(bob.id)["num_jams"].text(), "1") << "Bob's jam is told once there is room";

    const Node login = phone.logIn();
    EXPECT_EQ(login["tapjoy"][0].number(), 5);
    EXPECT_EQ(login["tapjoy"][1].number(), 7);
    EXPECT_EQ(login["news"].size(), 1);
}

} // namespace
} // namespace vantor::server::test
