/*
 * Plays two stars, Ada and Bob, against one server to check friendships and what hangs on them:
 * friend codes, visits, jams, songs and the social network. Most checks read a friendship from
 * both sides, since each star's list shows it from that star's own view. The tests about jams move
 * the fixture's clock, because a jam counts once a day for each direction.
 */
#include "server/fixture.h"
#include "server/social_network.h"
#include "server/support/database.h"

namespace vantor::server::test {
namespace {

class Friends : public ServerTest {
protected:
    // Gives the star's own side first, then the friend's. After Ada asks Bob, her list shows "10"
    // and his "01"; "11" means that both agreed.
    static std::string acceptance(const Node& entry) {
        return entry["userAccepted"].text() + entry["friendAccepted"].text();
    }

    // Gives the id of the star found, "-1" for an unknown code, or "-2" when that star is already
    // on the list or is the player.
    static std::string addByCode(Player& player, const std::string& code) {
        return player.ask("addFriendWithCode", body({{"friend_code", code}}))[0]["user_id"].text();
    }

    static std::string song(const std::string& title, const std::string& first, const std::string& second) {
        return body({{"genre", "1"},
                     {"theme", "2"},
                     {"title", title},
                     {"sales", "1265"},
                     {"chart", "-1"},
                     {"friend1_id", first},
                     {"friend2_id", second},
                     {"friend3_id", "0"},
                     {"instr1", "0"}});
    }

    // Members are built after the base class, so the server is already running when the two join.
    Player ada = join("Ada");
    Player bob = join("Bob");
};

TEST_F(Friends, ANewStarHasOneFriendForGoodAndOneRequest) {
    // The first friend stays: the list below still has both entries after this request.
    ada.send("deleteFriend", body({{"user_id2", "563"}}));
    const Node list = ada.ask("getAllFriends");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]["user_id"].text(), "563");
    EXPECT_EQ(list[0]["sp_highlight"].number(), 0);
    EXPECT_EQ(acceptance(list[0]), "11");
    EXPECT_EQ(acceptance(list[1]), "01");

    ada.send("acceptAllFriends", "[" + body({{"user_id", list[1]["user_id"].text()}}) + "]");
    EXPECT_EQ(acceptance(ada.ask("getAllFriends")[1]), "11");
}

TEST_F(Friends, CodesAreUniqueInAnyCaseAndFindTheirStar) {
    const auto setCode = [](Player& player, const char* code) {
        return player.send("setFriendCode", body({{"friend_code", code}}));
    };
    EXPECT_EQ(setCode(bob, "Bob42"), "Bob42");
    EXPECT_EQ(setCode(bob, "Bob42"), "Bob42");
    EXPECT_EQ(setCode(ada, "BOB42"), "0");
    // A code that is accepted is echoed back, so this one would look just like the reply to a
    // failed request.
    EXPECT_EQ(setCode(ada, "Failure"), "0");
    EXPECT_EQ(setCode(ada, "<b>"), "Failure");

    EXPECT_EQ(addByCode(ada, "nobody"), "-1");
    EXPECT_EQ(addByCode(ada, "bob42"), bob.id);
    EXPECT_EQ(addByCode(ada, "bob42"), "-2");
    EXPECT_EQ(addByCode(bob, "bob42"), "-2");
    EXPECT_EQ(acceptance(ada.friendEntry(bob.id)), "10");
    EXPECT_EQ(acceptance(bob.friendEntry(ada.id)), "01");
}

TEST_F(Friends, OnlyMutualFriendsVisitListenAndJam) {
    bob.send(
        "setRoomItems",
        R"([{"x":2, "y":2, "level":0, "item_id":2, "layer_id":0, "rotation":0, "colour":-1, "tiTime":0}])");
    bob.send("addSong", song("Hello", "0", "0"));
    const auto rightsOfAda = [&] {
        // Two days pass before each check, so a refused jam can't be put down to the daily limit.
        // Bob has one item and one song, which makes the sum 3 with all rights and 0 with none.
        now += 2 * oneDay;
        return ada.houseOf(bob.id).size() + ada.songsOf(bob.id).size() +
               (ada.send("startJam", body({{"friend_id", bob.id}})) == "1");
    };

    ada.send("acceptFriend", body({{"user_id_friend", bob.id}}));
    EXPECT_EQ(rightsOfAda(), 0) << "there was no request to accept";
    ada.send("addFriend", body({{"friend_id", bob.id}}));
    ada.send("acceptAllFriends", "[" + body({{"user_id", bob.id}}) + "]");
    EXPECT_EQ(rightsOfAda(), 0) << "she cannot accept her own request";
    bob.send("acceptFriend", body({{"user_id_friend", ada.id}}));
    EXPECT_EQ(rightsOfAda(), 3);
    bob.send("deleteFriend", body({{"user_id2", ada.id}}));
    EXPECT_EQ(rightsOfAda(), 0);
    EXPECT_THAT(ada.ask("getAllFriends").column("user_id"), Not(Contains(bob.id)));
}

TEST_F(Friends, AJamCountsOnceADayAndIsOwedUntilItHasBeenInTheNews) {
    ada.befriend(bob);
    const std::string jamAll = R"([{"friend_id":563},{"friend_id":)" + bob.id + "}]";
    ada.send("startJamAll", jamAll);
    ada.send("startJam", body({{"friend_id", bob.id}}));
    EXPECT_EQ(std::stod(ada.friendEntry(bob.id)["last_time_jammed"].text()), now);
    EXPECT_EQ(bob.friendEntry(ada.id)["last_time_jammed"].text(), "0");
    EXPECT_EQ(ada.friendEntry("563")["num_jams"].text(), "1") << "the first friend jams back";
    EXPECT_EQ(bob.friendEntry(ada.id)["num_jams"].text(), "1") << "a look at the list pays nothing";

    now += oneDay + 1;
    ada.send("startJamAll", jamAll);
    // The news settles only the jams that Bob's last list showed. That list said 1 and two are
    // owed by now, so one is left. The check below fetches the list again, and the next news
    // brings it to 0.
    bob.send("getSongNews");
    EXPECT_EQ(bob.friendEntry(ada.id)["num_jams"].text(), "1") << "the second came after his list";
    bob.send("getSongNews");
    EXPECT_EQ(bob.friendEntry(ada.id)["num_jams"].text(), "0");
}

TEST_F(Friends, AFriendshipMadeAgainWaitsOutTheDayOfItsLastJams) {
    const auto jam = [](Player& guest, const Player& host) {
        return guest.send("startJam", body({{"friend_id", host.id}}));
    };
    const auto lastJam = [](Player& star, const Player& other) {
        return std::stod(star.friendEntry(other.id)["last_time_jammed"].text());
    };
    ada.befriend(bob);
    ASSERT_EQ(jam(ada, bob), "1");
    now += oneHour;
    ASSERT_EQ(jam(bob, ada), "1");

    now += oneHour;
    ada.send("deleteFriend", body({{"user_id2", bob.id}}));
    // Deleting and befriending again keeps the time of the last jam in each direction, but not the
    // jam that Bob had made and Ada was still owed.
    bob.befriend(ada);
    EXPECT_EQ(lastJam(ada, bob), startOfTest);
    EXPECT_EQ(lastJam(bob, ada), startOfTest + oneHour);
    EXPECT_EQ(jam(ada, bob), "0");
    bob.send("startJamAll", R"([{"friend_id":)" + ada.id + "}]");
    EXPECT_EQ(lastJam(bob, ada), startOfTest + oneHour);
    EXPECT_EQ(ada.friendEntry(bob.id)["num_jams"].text(), "0") << "nobody was owed a jam for it";

    // Ada's jam is now a day and a second old, so she may jam again. Bob's came an hour later and
    // is only 23 hours and a second old.
    now = startOfTest + oneDay + 1;
    EXPECT_EQ(jam(ada, bob), "1");
    EXPECT_EQ(jam(bob, ada), "0");
}

TEST_F(Friends, AServerFileOfTheFirstVersionIsUpgradedInPlace) {
    ada.befriend(bob);
    ada.send("startJam", body({{"friend_id", bob.id}}));
    // The server must let go of the file before it is changed here. Dropping the table and setting
    // the version back to 1 turns it into an older file, which the restart then has to upgrade.
    server.reset();
    {
        Database older(folder.path / "server.db");
        older.runScript("DROP TABLE past_jams; PRAGMA user_version = 1");
    }
    restart();
    ada.logIn();
    bob.logIn();
    EXPECT_EQ(std::stod(ada.friendEntry(bob.id)["last_time_jammed"].text()), now);

    // Making the friendship again needs the time kept from before the deletion, so this shows that
    // the upgraded file can store it.
    bob.send("deleteFriend", body({{"user_id2", ada.id}}));
    ada.befriend(bob);
    EXPECT_EQ(std::stod(ada.friendEntry(bob.id)["last_time_jammed"].text()), now);
    EXPECT_NO_THROW(restart()) << "an upgrade runs once";
}

TEST_F(Friends, TheSocialNetworkLeadsToResidentsAndToPlayers) {
    bob.send("updatePlayer", starRecord({{"fb_id", "42"}}));
    // An empty id does not wipe the stored one: Bob is still found under 42. The empty and the
    // unknown id in the list below find nobody.
    bob.send("updatePlayer", starRecord({{"fb_id", ""}}));
    std::string ids = R"([{"fb_id":"42"},{"fb_id":""},{"fb_id":"unknown"})";
    for (const SocialProfile& profile : socialFriends())
        ids += "," + body({{"fb_id", profile.id}});
    EXPECT_THAT(ada.ask("getFBFriends", ids + "]").column("name"),
                ElementsAre("Bob", "Roxy", "Miles", "Hazel", "Dex"));
}

TEST_F(Friends, ASongKeepsItsBandButNoStranger) {
    ada.send("addSong", song("First", "0", "0"));
    // Bob is no friend of Ada's, so his place in the band is stored as "0", while 563, her friend
    // from the start, stays. The title is escaped here because body() does not do it.
    ada.send("addSong", song(R"(Été \"89\")", bob.id, "563"));

    const Node songs = ada.songsOf(ada.id);
    EXPECT_THAT(songs.column("title"), ElementsAre("Été \"89\"", "First"));
    EXPECT_EQ(songs[0]["friend1_id"].text(), "0");
    EXPECT_EQ(songs[0]["friend2"]["name"].text(), "Melody");
    EXPECT_EQ(songs[0]["friend2"].size(), 3 + 17);
    EXPECT_EQ(ada.ask("getPlayer")[0]["num_songs"].text(), "2");
    EXPECT_EQ(std::stod(ada.ask("getPlayer")[0]["last_song_time"].text()), now);
}

} // namespace
} // namespace vantor::server::test
