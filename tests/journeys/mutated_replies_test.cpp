// Every reply that the game reads, spoiled at random on its way from the server. VANTOR_MUTATIONS asks for
// more spoiled replies to each request.
#include "foundation/model/song.h"
#include "support/game_test.h"
#include "support/mutator.h"
#include "support/random_player.h"

#include <cstdlib>

namespace vantor::test {
namespace {

// Without the variable each loop runs 6 rounds. It is read with atoi, so text that does not begin
// with a number gives 0, and then the loops below run no round and check no reply.
int mutationsWanted() {
    const char* wanted = std::getenv("VANTOR_MUTATIONS");
    return wanted ? std::atoi(wanted) : 6;
}

// spoilNextReply arms the hook on the host, the hook marks in spoiled_ that it has struck, and the
// test reads that flag after its action to prove that the request was really made. The flag and
// the mutator belong to the fixture because the hook works long after spoilNextReply has returned.
class MutatedReplies : public GameTest {
protected:
    /// The first reply to this script comes spoiled; the game may take it, or refuse it and ask again.
    void spoilNextReply(const std::string& script) {
        spoiled_ = false;
        // The script is captured by value: callers pass a literal, so the string is a temporary
        // that is gone by the time a reply comes.
        host.tamper = [this, script](const Request& request, std::string& reply) {
            // Later replies to the same script pass unchanged. A game that refuses the spoiled one
            // and asks again gets a good one, so it has a way to recover.
            if (request.script == script && !spoiled_) {
                spoiled_ = true;
                reply = mutator_.mutate(reply);
            }
        };
    }

    bool spoiled_ = false;
    Mutator mutator_{7};
};

TEST_F(MutatedReplies, NoReplyCrashesHangsOrLeavesAChangeHalfMade) {
    enterHouse({.name = "Ann", .fame = 3000, .coins = 5000, .dollars = 40, .houseSize = 8});
    RandomPlayer player(*this, 3, "Ann");
    AppCoreLayer& game = core();
    const auto song = make<Song>();
    song->initForHistory();
    song->title = "Tune";
    // Leaves the house with the back key, confirms the question and picks the saved star again.
    // The seven scripts paired with it below are all asked for in the course of such a login.
    const auto logInAgainByHand = [this] {
        pressBack();
        answerAlert(AlertId::quitHouse, confirmButton);
        tap("Ann");
    };

    // Each script stands beside an action that makes the game ask for it. The lambdas hold the
    // locals by reference, so they must run inside this test, as they do in the loop below.
    const std::vector<std::pair<const char*, std::function<void()>>> requests{
        {"login.php", logInAgainByHand},
        {"getPlayer.php", logInAgainByHand},
        {"getRoomItems.php", logInAgainByHand},
        {"getStorage.php", logInAgainByHand},
        {"getInteractions.php", logInAgainByHand},
        {"getObjectives.php", logInAgainByHand},
        {"getSongNews.php", logInAgainByHand},
        {"getAllFriends.php", [&] { game.server_getAllFriends(); }},
        {"addFriend.php", [&] { game.server_addFriendWithUserId("564"); }},
        {"addFriendWithCode.php", [&] { game.server_addFriendWithCode("JUNO"); }},
        {"setFriendCode.php", [&] { game.server_setUserFriendCode("ANN"); }},
        {"deleteFriend.php", [&] { game.server_deleteFriendWithUserId("564"); }},
        {"acceptAllFriends.php", [&] { game.server_acceptAllFriendsWithUserIds({"567"}); }},
        {"startJamAll.php", [&] { game.server_jamAllFriendsWithUserIds({"563"}); }},
        {"getFBFriends.php",
         [&] {
             tap("Menu_Dock_Friends");
             game.facebookFindFriends();
             settle();
         }},
        {"getAllSongs.php", [&] { game.server_getAllSongsForUser("563"); }},
        {"addSong.php", [&] { game.server_addSong(*song); }},
        {"getAllPosters.php", [&] { game.server_getAllPosters(); }},
        {"reclaimPoster.php", [&] { game.server_ReclaimPoster(1); }},
        {"getPosterLocations.php", [&] { game.getPlacesList(51.5, -0.12); }},
        {"getStoreItems.php", [&] { game.server_getIAPPackages(); }},
        {"spm_getVaroVozovSettings.php", [&] { game.server_spmGetVaroVozovSettings(); }},
        {"spm_newPhoneNumber.php", [&] { game.server_spmNewPhoneNumber("447700900123"); }},
        {"spm_phoneConfirm.php", [&] { game.server_spmPhoneConfirm("1234"); }},
        {"spm_resendConfirm.php", [&] { game.server_spmResendConfirm(); }},
        {"spm_activate.php",
         [&] {
             game.server_spmActivate(true, AlertChannel::email, {8, 80});
         }},
        {"spm_changeTimes.php",
         [&] {
             game.server_spmChangeTime({4, 90});
         }},
        {"spm_removePhoneNumber.php", [&] { game.server_spmRemovePhoneNumber(); }},
        {"spm_finishBackstage.php", [&] { game.server_spmFinishBackstage(); }},
    };
    for (const auto& [script, ask] : requests) {
        SCOPED_TRACE(script);
        // All rounds share one house and one star, so damage that a spoiled reply leaves behind is
        // still there for the later rounds and for the comparison at the end.
        for (int round = 0; round < mutationsWanted(); ++round) {
            spoilNextReply(script);
            ask();
            player.returnToHouse();
            player.finishAndRead();
            // Without this check an action that no longer asks for its script would pass with
            // nothing spoiled. The trace above names the script that failed.
            ASSERT_TRUE(spoiled_);
        }
    }
    host.tamper = {};
    ASSERT_TRUE(player.houseAnswers());
    // The star is read once as the game holds it and again after a new login. A change that only
    // one side had kept would make the two differ. The hook is cleared first, so that this login
    // gets its replies as they were sent.
    const StarState before = player.finishAndRead();
    logInAgain();
    EXPECT_EQ(player.read(), before);
}

TEST_F(MutatedReplies, TheSocialNetworkSpoilsNothing) {
    enterHouse();
    tap("Menu_Dock_Friends");
    // These answers are handed straight to the core layer and do not pass the tamper hook, so the
    // test spoils them with a mutator of its own.
    Mutator mutator(11);
    const std::pair<SocialRequestKind, std::string> replies[] = {
        {SocialRequestKind::userInfo, R"({"name":"Ann Lee","id":"100001"})"},
        {SocialRequestKind::friends, R"([{"name":"Bo","uid":"100002"},{"name":"Cy","uid":"100003"}])"},
    };
    for (const auto& [kind, good] : replies) {
        // By default 10 * 6 = 60 spoiled answers of each kind, 120 in all.
        for (int round = 0; round < 10 * mutationsWanted(); ++round) {
            core().receivedResponseSuccess(mutator.mutate(good), kind);
            settle();
            // A spoiled answer may raise no alert or several. All are answered, so that the next
            // round starts with none in the way.
            while (!host.alerts.empty())
                answerAlert();
        }
    }
    EXPECT_TRUE(house().isOpen(ScreenId::friends));
}

} // namespace
} // namespace vantor::test
