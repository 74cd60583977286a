// Making, keeping and losing friends, and picking a band from them.
#include "support/friends_test.h"

#include "engine/text_field.h"
#include "foundation/ui/easy_text_field.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The tenth level, well short of the next.
int tenthLevelFame() {
    // Levels are counted from 0, so index 9 is the tenth.
    return core().fameLevelAt(9).fame;
}

using Friendship = BilingualFriendsTest;
IN_BOTH_LANGUAGES(Friendship);

TEST_P(Friendship, TwoStarsMeetByCodeAndJam) {
    addSavedStar({.name = "Bea", .isMale = true, .fame = 350});
    enterHouse({.name = "Ada", .coins = 777});
    ownInstruments(1);
    openFriends();
    tap("Friends_AddFriend");
    tap("Friends_SetFriendCodeButton");
    // Two letters are too few, and the game complains without asking the server. That is why
    // setFriendCode.php is counted only twice below, for "ROXY" and "Ada1".
    enterCode("no");
    EXPECT_EQ(answerAlert().message, text("FriendCodeShort_Error_Message"));
    enterCode("ROXY");
    EXPECT_TRUE(showsKey("Friends_FriendsCodeUsed"));
    EXPECT_TRUE(shows("ROXY"));
    picture("friend-code");
    host.holdAnswers = true;
    enterCode("Ada1");
    EXPECT_THAT(visible<EasyTextField>(), testing::IsEmpty()) << "the field goes while the code is saved";
    // Taps where the field was. A hidden field that still took the tap would bring back the
    // keyboard while the code is being saved.
    tapAt({240, 183});
    EXPECT_FALSE(Keyboard::sharedKeyboard().attachedField());
    host.holdAnswers = false;
    settle();
    EXPECT_EQ(timesAsked("setFriendCode.php"), 2);
    tap("Friends_AddFriend");
    EXPECT_TRUE(shows(text("Friends_YourFriendCodeIs") + " Ada1"));
    picture("add-friend");

    switchTo("Bea");
    closeNewsAndPopUps();
    openFriends();
    // An unknown code, a good one, and the same one again. The empty complaint marks the round
    // that must succeed without an alert.
    for (const auto& [code, complaint] : {std::pair{"Nobody", "AddFriendNotFound_Error_Message"},
                                          {"Ada1", ""},
                                          {"Ada1", "AddFriendAlreadyFriends_Error_Message"}}) {
        tap("Friends_AddFriend");
        tap("Friends_AddWithFCButton");
        enterCode(code);
        if (*complaint) {
            EXPECT_EQ(answerAlert().message, text(complaint));
        }
    }
    EXPECT_FALSE(Keyboard::sharedKeyboard().attachedField());
    // The friendship is only asked for. Until Ada accepts, Bea's list shows her as waiting and
    // offers no visit.
    EXPECT_FALSE(cardButton("Ada", "Friends_Visit"));
    EXPECT_TRUE(showsKey("Friends_WaitingPending"));

    switchTo("Ada");
    closeNewsAndPopUps();
    openFriends();
    tapOnCard("Bea", "Friends_Accept");
    closeNewsAndPopUps();
    EXPECT_TRUE(cardButton("Bea", "Friends_Visit"));

    switchTo("Bea");
    closeNewsAndPopUps();
    openFriends();
    visit("Ada");
    // The one instrument given to Ada at the start, now seen through Bea's visit.
    EXPECT_EQ(house().getVisitingInstrumentsArray().size(), 1u);
    tap("Menu_Visit_Superjam");
    EXPECT_EQ(answerAlert().message, text("NoSuperjam_Alert_Msg"));
    tap("Menu_Visit_Jam");
    closeNewsAndPopUps();
    tap("Menu_Visit_Exit");
    EXPECT_TRUE(showsKey("Friends_CanJamIn"));

    switchTo("Ada");
    EXPECT_TRUE(shows(format("Bea %s 1 %s", text("News_Jam_Message1"), text("News_Jam_Message2"))))
        << describeScreen();
    picture("news-jam");
    // The second log-in shows that the news of a jam is told once and not repeated.
    switchTo("Ada");
    EXPECT_FALSE(showsKey("News_Jam_Message1"));
}

TEST_P(Friendship, TheListShowsWhereEachFriendshipStands) {
    enterHouse({.dollars = 2});
    openFriends();
    picture("friends");
    EXPECT_FALSE(cardButton("Melody", "Friends_Remove"));
    EXPECT_TRUE(cardButton("Pip", "Friends_Remove")) << "Pip's request came in, and goes the same way";
    EXPECT_TRUE(showsKey("Friends_CanJam"));
    EXPECT_TRUE(showsKey("Friends_WaitingAccept"));

    // The jam is made on the server, past the open list, so the list has to be closed and opened
    // again to show it.
    askServer("startJam.php", R"({"friend_id":"563"})");
    tap("shop_icon_cross.png");
    skipTime(3 * 3600);
    openFriends();
    // A jam blocks the next one for 24 hours. After 3 of them 21 are left, and with Melody blocked
    // there is nobody for the button that jams with all.
    EXPECT_TRUE(shows(text("Friends_CanJamIn") + " " + AppCoreLayer::durationSecsToString(21 * 3600)));
    EXPECT_FALSE(hasButton("Friends_JamAll"));
}

TEST_P(Friendship, TheSocialNetworkKnowsSomeResidents) {
    enterHouse();
    // Miles is a friend already, so the social network's list must not offer him again. Dex is
    // not, and can be added.
    befriendResidents({"MILES"});
    askServer("setFriendCode.php", R"({"friend_code":"Vuri1"})");
    logInAgain();
    openFriends();
    tap("Friends_AddFriend");
    tap("Friends_AddWithFBButton");
    EXPECT_EQ(answerAlert().message, text("AddFriendFBNotLoggedIn_Error_Message"));
    tap("Friends_ShareFriendCodeButton");
    answerAlert(AlertId::shareCodeNotLoggedIn);

    FacebookService::sharedInstance().login();
    settle();
    closeNewsAndPopUps();
    if (!hasButton("Friends_AddWithFBButton"))
        tap("Friends_AddFriend");
    tap("Friends_ShareFriendCodeButton");
    // Exactly one post: the attempt made before the login has put nothing on the network.
    EXPECT_THAT(host.calls,
                Contains(HasSubstr(text("FBP_FriendCode_ShareDescription") + " 'Vuri1'.")).Times(1));

    // The empty list serves one request only, so the second tap gets the residents.
    host.replyNext("getFBFriends.php", "[]");
    tap("Friends_AddWithFBButton");
    EXPECT_EQ(answerAlert().message, text("FriendsNoFBFriends_Error_Message"));
    tap("Friends_AddWithFBButton");
    picture("social-friends");
    EXPECT_FALSE(cardButton("Miles", "Friends_StudioAdd"));
    tapOnCard("Dex", "Friends_StudioAdd");
    logInAgain();
    openFriends();
    EXPECT_TRUE(cardButton("Dex", "Friends_Visit"));
}

TEST_P(Friendship, TheBandHasRoomForOneFriendPerSpareInstrument) {
    enterHouse();
    core().increaseFamePoints(tenthLevelFame());
    befriendResidents({"ROXY", "JUNO"});
    // The star plays one of the three instruments itself, which leaves room for two friends.
    ownInstruments(3);
    logInAgain();
    tap("Menu_Dock_Studio");
    const int listsLoaded = timesAsked("getAllFriends.php");
    tap("Menu_Studio_Band");
    // Pip's request has not been accepted, so Pip is no friend to play with yet.
    EXPECT_FALSE(cardButton("Pip", "Friends_StudioAdd"));
    // One name more than there is room for: Melody and Juno fill the band, and the tap on Roxy
    // must change nothing.
    for (const char* name : {"Melody", "Juno", "Roxy"})
        tapOnCard(name, "Friends_StudioAdd");
    EXPECT_TRUE(shows("(2/2)"));
    picture("band");
    // The choice is a draft until the tick button is pressed. The song's band is still empty
    // although the screen says 2/2.
    EXPECT_EQ(house().studioSong->getBandSize(), 0);
    tap("shop_icon_tick.png");
    ASSERT_EQ(house().studioSong->getBandSize(), 2);
    EXPECT_EQ(house().studioSong->band[1]->name, "Juno");

    tap("Menu_Studio_Band");
    tapOnCard("Melody", "Friends_StudioRemove");
    EXPECT_TRUE(shows("(1/2)"));
    tap("shop_icon_tick.png");
    EXPECT_EQ(house().studioSong->getBandSize(), 1);

    tap("Menu_Studio_Band");
    tapOnCard("Melody", "Friends_StudioAdd");
    pressBack();
    EXPECT_EQ(house().studioSong->getBandSize(), 1) << "the back key gives up the change";
    tap("Menu_Studio_Band");
    EXPECT_TRUE(shows("(1/2)"));
    EXPECT_TRUE(cardButton("Melody", "Friends_StudioAdd"));
    // Opening the band screen four times uses the list already loaded and asks the server for
    // none.
    EXPECT_EQ(timesAsked("getAllFriends.php"), listsLoaded);
}

using FriendsList = FriendsTest;

TEST_F(FriendsList, AcceptAllThenJamAllForOneDollar) {
    addSavedStar({.name = "Bea"});
    const std::string id = enterHouse({.name = "Ada"});
    // Bea's request joins the one from Pip that is already there, which makes the 2 in the alert's
    // text.
    askServerAs("Bea", "addFriend.php", format(R"({"friend_id":"%s"})", id));
    openFriends();
    tap("Friends_AcceptAll");
    EXPECT_THAT(answerAlert(AlertId::acceptAllFriends, confirmButton).message, HasSubstr(" 2 "));
    closeNewsAndPopUps();
    EXPECT_FALSE(hasButton("Friends_AcceptAll"));

    // Brings the dollars to exactly 0, whatever the star had, so that one dollar is too much.
    core().givePlayerDollars(-core().player->dollars);
    tap("Friends_JamAll");
    EXPECT_EQ(answerAlert().message, text("Friends_JamAllNoCashAlert_Msg"));
    core().givePlayerDollars(2);
    tap("Friends_JamAll");
    answerAlert(AlertId::jamWithAll, declineButton);
    // Declining must not reach the server, nor cost the dollar.
    EXPECT_EQ(timesAsked("startJamAll.php"), 0);

    const int coins = core().player->coins;
    tap("Friends_JamAll");
    // Melody, Pip and Bea at 20 coins each make 60. The price is one dollar for all of them, so 1
    // of the 2 is left.
    EXPECT_THAT(answerAlert(AlertId::jamWithAll, confirmButton).message,
                HasSubstr("3 of your friends in one go and earn 60 "));
    EXPECT_FALSE(house().friendsHUD);
    tap("Generic_Continue");
    EXPECT_EQ(core().player->coins, coins + 60);
    EXPECT_EQ(core().player->dollars, 1);
    openFriends();
    EXPECT_FALSE(hasButton("Friends_JamAll"));
    switchTo("Bea");
    EXPECT_TRUE(shows("Ada " + text("News_Jam_Message1")));
}

TEST_F(FriendsList, AJamAllPaysEvenIfTheScreenClosedMeanwhile) {
    enterHouse({.dollars = 1});
    const int coins = core().player->coins;
    openFriends();
    tap("Friends_JamAll");
    host.holdAnswers = true;
    answerAlert(AlertId::jamWithAll, confirmButton);
    // Closes the screen while the reply is still held back. The coins must not depend on a screen
    // that is no longer there.
    pressBack();
    EXPECT_FALSE(house().friendsHUD);
    host.holdAnswers = false;
    settle();
    tap("Generic_Continue");
    // Only Melody can be jammed with here, hence 20 coins.
    EXPECT_EQ(askServer("getPlayer.php")[0]["coins"].integer(), coins + 20);
}

TEST_F(FriendsList, RemovalTakesTheChosenFriendThoughTheListChanged) {
    enterHouse();
    befriendResidents({"ROXY", "JUNO"});
    logInAgain();
    openFriends();
    tapOnCard("Roxy", "Friends_Remove");
    // Takes Pip out while the question about Roxy is open, so the places in the list shift. The
    // removal has to go by the friend chosen, since a remembered place could now hold someone
    // else.
    core().server_deleteFriendWithUserId(core().friends[1]->userId);
    settle();
    answerAlert(AlertId::deleteFriend, confirmButton);
    EXPECT_THAT(friendNames(), ElementsAre("Melody", "Juno"));

    // The two friends who are left fit on the page before, so this one has no cards. The back
    // arrow must still lead out of it.
    EXPECT_FALSE(hasButton("Friends_Visit")) << "the page stays, empty";
    tap("shop_icon_back.png");
    EXPECT_TRUE(shows("Juno"));
}

TEST_F(FriendsList, AFriendWithANewerGameIsNeitherVisitedNorJammedWith) {
    enterHouse({.dollars = 1});
    // Both texts are 12 characters long, so the reply keeps its length. The first match is
    // changed, which is Melody's entry.
    host.tamper = [](const Request& request, std::string& reply) {
        if (request.script == "getAllFriends.php")
            reply.replace(reply.find(R"("version":"5)"), 12, R"("version":"6)");
    };
    openFriends();
    // Pip is still waiting to be accepted and Melody's game is newer, so nobody is left to jam
    // with although there is a dollar to pay.
    EXPECT_FALSE(hasButton("Friends_JamAll"));
    visit("Melody");
    EXPECT_EQ(answerAlert().message, text("FriendVisitVersion_Error_Message"));
    EXPECT_FALSE(house().isVisiting());
}

} // namespace
} // namespace vantor::test
