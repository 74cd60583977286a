#include "server/fixture.h"
#include "support/mutator.h"

namespace vantor::server::test {
namespace {

class BadRequests : public ServerTest {
protected:
    std::vector<std::pair<std::string, std::string>> goodRequests() { return test::goodRequests(ada); }

    /// The body cut short, padded, and with each value in turn spoiled or its key misspelt.
    static Texts spoil(const std::string& good) {
        Texts bad{"",
                  "null",
                  "7",
                  "[7]",
                  std::string(5000, '['),
                  good + "x",
                  good + std::string(1, '\0'),
                  good + std::string(maxBodyBytes, ' '),
                  good.substr(0, good.size() - 1),
                  good.substr(0, good.size() / 2)};
        for (std::size_t colon = good.find(':'); colon != std::string::npos;
             colon = good.find(':', colon + 1)) {
            const std::size_t length = good.find('"', colon + 2) - colon;
            for (const char* value : {"null", "{}", "true", "1e999", "\"\xc3\x28\"", "\"\xed\xa0\x80\""})
                bad.push_back(std::string(good).replace(colon + 1, length, value));
            bad.push_back(std::string(good).insert(colon - 1, "_"));
        }
        return bad;
    }

    Player ada = join("Ada");
};

TEST_F(BadRequests, EveryScriptRefusesSpoiledBodiesAndChangesNothing) {
    Texts covered;
    for (const auto& [script, good] : goodRequests()) {
        SCOPED_TRACE(script);
        if (!good.empty()) {
            const std::string before = everythingStored();
            for (const std::string& bad : spoil(good))
                EXPECT_EQ(ada.send(script, bad), "Failure") << bad.substr(0, 500);
            EXPECT_TRUE(everythingStored() == before);
        }
        EXPECT_THAT(ada.send(script, good), Not(testing::AnyOf("", "Failure", "not logged in")));
        covered.push_back(script + ".php");
    }
    EXPECT_THAT(covered, testing::UnorderedElementsAreArray(GameServer::scriptNames()));
    EXPECT_EQ(covered.size(), 42U);
}

TEST_F(BadRequests, RandomlySpoiledBodiesAreAnsweredAndARefusalLeavesNoTrace) {
    vantor::test::Mutator mutator(5);
    for (const auto& [script, good] : goodRequests()) {
        SCOPED_TRACE(script);
        std::string stored = everythingStored();
        for (int round = 0; round < 8; ++round) {
            const std::string bad = mutator.mutate(good);
            const std::string reply = ada.send(script, bad);
            EXPECT_THAT(reply, Not(testing::AnyOf("", "not logged in"))) << bad;
            const std::string after = everythingStored();
            if (reply == "Failure") {
                EXPECT_TRUE(after == stored) << bad;
            }
            stored = after;
        }
    }
}

TEST_F(BadRequests, OnlyLoginAndCreationWorkWithoutASession) {
    for (const auto& [script, good] : goodRequests())
        for (const std::string& session : {std::string(), ada.id, ada.session + "0"})
            EXPECT_EQ(server->handle(script + ".php", good, session).body == "not logged in",
                      script != "login" && script != "createUser")
                << script;
}

TEST_F(BadRequests, ValuesThatCannotBeAreRefused) {
    const auto itemAt = [](const std::string& x) {
        return R"([{"x":)" + x +
               R"(,"y":2,"level":0,"item_id":2,"layer_id":0,"rotation":0,"colour":-1,"tiTime":0}])";
    };
    const std::vector<std::pair<std::string, std::string>> cases{
        {"setRoomItems", itemAt("12")},
        {"setRoomItems", itemAt("2.5")},
        {"setRoomItems", itemAt(R"("nan")")},
        {"updatePlayer", starRecord({{"house_size", "11"}})},
        {"updatePlayer", starRecord({{"coins", "2147483648"}})},
        {"createUser", body({{"starname", "  "}, {"password", "P"}, {"ismale", "1"}})},
        {"setInteraction", R"([{"x":3,"y":4,"level":1,"duration":60,"status":0,"task_id":0}])"},
        {"setPoster", body({{"foursquare_id", "nowhere"}, {"design", "1"}, {"add_friend", "0"}})},
        {"getPosterLocations", body({{"lat", "91"}, {"lon", "0"}})},
        {"spm_changeTimes", body({{"timeStart", "96"}, {"timeEnd", "0"}})},
        {"sendAlert", ""},
    };
    for (const auto& [script, bad] : cases)
        EXPECT_EQ(ada.send(script, bad), "Failure") << script << ' ' << bad;
}

} // namespace
} // namespace vantor::server::test
