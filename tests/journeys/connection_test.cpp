// Refusals, failures, bad replies, logouts and the way back from the background.
#include "engine/sound_engine.h"
#include "foundation/platform/native_entries.h"
#include "support/backstage_test.h"
#include "support/file_size_limit.h"
#include "support/game_test.h"
#include "support/house_plan.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The fixture keeps no state of its own. Both helpers look afresh at each call, so a test can use
// them before and after a step and compare the results.
class Connection : public GameTest {
protected:
    // Reads the balance from the server's reply, not from core().player, which tells what was
    // really saved from what the game merely holds in memory. The star is the first entry of the
    // reply's array.
    int storedCoins() { return askServer("getPlayer.php")[0]["coins"].integer(); }
    // Tries the house by opening its shop. The result is taken before the back key, which is
    // pressed either way and would close the shop again.
    bool houseAnswers() {
        tap("hud_icon_shop.png");
        const bool opened = house().inHUDShop();
        pressBack();
        return opened;
    }
};

TEST_F(Connection, ARefusedOrUnreadableStartUpReturnsToTheList) {
    addSavedStar({.name = "Ann", .coins = 50});
    launch();
    // Login values of -1 and 0 and an empty player array have alerts of their own. A login of 1
    // with nothing else, or a player with too few fields, is an unreadable reply and ends in the
    // general resync alert.
    const std::tuple<const char*, const char*, AlertId> cases[] = {
        {"login.php", R"({"login":-1})", AlertId::startupUpdateRequired},
        {"login.php", R"({"login":0})", AlertId::startupLoginRefused},
        {"login.php", R"({"login":1})", AlertId::resync},
        {"getPlayer.php", "[]", AlertId::startupNoPlayer},
        {"getPlayer.php", R"([{"user_id":"7","timestamp":"1","now":"1","coins":"9"}])", AlertId::resync},
    };
    for (const auto& [script, reply, alert] : cases) {
        // The prepared reply is used up by the tap below, so the next case, and the log-in after
        // the loop, meet a server that answers normally again.
        host.replyNext(script, reply);
        tap("Ann");
        answerAlert(alert);
        EXPECT_FALSE(showsKey("Loading_LoadingPad")) << reply;
    }
    logIn("Ann");
    EXPECT_EQ(core().player->coins, 50);
}

TEST_F(Connection, AFailureAtAnyStepOfTheStartUpIsToldAndDoublesNothing) {
    enterHouse({.name = "Ann"});
    // One stored item is the probe for doubling: a second start-up that added to what the first
    // had loaded, instead of replacing it, would show 2 below.
    askServer("addStorage.php", R"([{"item_id":3, "layer_id":0, "colour":-1, "clothes":0}])");
    for (const char* script :
         {"login.php", "getPlayer.php", "getRoomItems.php", "getAllFriends.php", "getStorage.php",
          "getInteractions.php", "getAllPosters.php", "getObjectives.php", "getStoreItems.php",
          "getSongNews.php", "spm_getVaroVozovSettings.php", "updatePlayer.php"}) {
        SCOPED_TRACE(script);
        // Every round starts in the house, so the failed start-up runs over the data of the round
        // before. The counts must still be 1 and 6 after all twelve scripts have failed in turn.
        pressBack();
        answerAlert(AlertId::quitHouse, confirmButton);
        host.failNext(script);
        tap("Ann");
        answerAlert(AlertId::resync);
        // A start-up that failed before the house was there is back at the list and needs a new
        // log-in. If the house is already there, a log-in from here would find no list to tap.
        if (core().currentScene == SceneId::start) // the last step comes after the house is there
            logIn("Ann");
        closeNewsAndPopUps();
        EXPECT_EQ(house().houseStorageItems().size(), 1u);
        EXPECT_EQ(core().clothesStorage.size(), 6u);
    }
}

TEST_F(Connection, ANewStarSurvivesAFailureAtAnyStepOfItsFirstStart) {
    for (const char* script :
         {"createUser.php", "login.php", "getPlayer.php", "addStorage.php", "setRoomItems.php"}) {
        SCOPED_TRACE(script);
        launch();
        host.failNext(script);
        tapAt({240, 214});
        type("Nova");
        tap("Intro_FirstPlay_Create");
        answerAlert(AlertId::resync);
        // A failure may leave the star half made on the server. Pressing the button again must
        // carry on with that name, not be refused because it is taken.
        if (core().currentScene == SceneId::start) {
            tap("Intro_FirstPlay_Create"); // the name is still there
            EXPECT_EQ(core().currentScene, SceneId::house);
        }
        settle();
        EXPECT_EQ(house().tutorialStage(), 0);
        EXPECT_EQ(core().clothesStorage.size(), 6u);
        // The server is asked as well as the game. Clothes stored before the failure and stored
        // again on the second try would give 12 here, even if the game's own list showed 6.
        EXPECT_EQ(askServer("getStorage.php", R"({"clothes":"1"})").size(), 6);
        // The same check for the furniture: the server must hold as many room items as the house
        // shows, neither none nor two sets.
        EXPECT_EQ(askServer("getRoomItems.php", format(R"({"user_id":"%s"})", core().player->userId)).size(),
                  std::ssize(housePlan()));
    }
}

TEST_F(Connection, APurchaseThatFailsOnceIsToldAndMadeOnce) {
    // Each failing script gets a star of its own, so both rounds start from 2000 coins and a house
    // without the bought table.
    for (const auto& [script, name] : {std::pair{"updatePlayer.php", "Ann"}, {"setRoomItems.php", "Bob"}}) {
        SCOPED_TRACE(script);
        enterHouse({.name = name, .coins = 2000});
        tap("hud_icon_shop.png");
        tap("shop_icon_furniture.png");
        // Set only now, so that the failure hits a request of the purchase and not one of the
        // log-in's.
        host.failNext(script);
        tapGoods("3_0.png"); // a coffee table
        tap("interaction_button_tick.png");
        answerAlert(AlertId::resync);
        closeNewsAndPopUps();
        // Taken before the new log-in, this is the house as the game shows it. The comparison
        // below then holds it against the house as the server stored it.
        const std::vector<std::string> plan = housePlan();
        logInAgain();
        // The table costs 35, which leaves 1965. A retry that charged twice would leave 1930, and
        // a purchase that was lost would leave 2000.
        EXPECT_EQ(core().player->coins, 2000 - 35);
        EXPECT_EQ(housePlan(), plan);
        // Two plans that both lack the table would also be equal, so the table itself is looked
        // for too.
        EXPECT_NO_THROW(tileOf(HouseLayer::tableLike, 1));
    }

    // A bought pack of coins, whichever of its two requests fails.
    for (const char* script : {"addToLog.php", "updatePlayer.php"}) {
        SCOPED_TRACE(script);
        // Read anew in each round, because the coins of the first pack stay: Bob goes from 1965 to
        // 11965 and then to 21965.
        const int before = core().player->coins;
        host.failNext(script);
        native::iapPurchaseComplete("starcoins1");
        settle();
        answerAlert(AlertId::resync);
        logInAgain();
        EXPECT_EQ(core().player->coins, before + 10000);
    }
}

TEST_F(Connection, AFullDiskDelaysTheTutorialsRewardAndLetsTheStarLogInMeanwhile) {
    constexpr rlim_t fullDisk = 1024;
    launch();
    createStar("Nova");
    const int before = storedCoins();
    {
        // The limit lasts as long as this object. The block therefore ends where the disk is to
        // have room again, and the alert left open is answered only after that.
        FileSizeLimit full(fullDisk);
        house().endTutorial(1);
        settle();
        // Only writing fails on a full disk. The balance can still be read, and it shows that the
        // reward has not arrived yet.
        EXPECT_EQ(storedCoins(), before) << "a read is answered";
        answerAlert(); // the list of stars on this computer is not saved either
        ASSERT_FALSE(host.alerts.empty());
        EXPECT_EQ(host.alerts.front().id, AlertId::resync);
    }
    // Answering sends the waiting request again, now with room on the disk, so the 1000 coins
    // arrive once and late instead of being lost.
    answerAlert(AlertId::resync);
    EXPECT_EQ(storedCoins(), before + 1000);
    EXPECT_EQ(askServer("getPlayer.php")[0]["dollars"].integer(), core().player->dollars);

    const int coins = core().player->coins;
    pressBack();
    answerAlert(AlertId::quitHouse, confirmButton);
    {
        // The disk is full again for a whole log-in. The steps that only read get through, which
        // is why the star has its coins before the first alert is answered.
        FileSizeLimit full(fullDisk);
        logIn("Nova");
        EXPECT_EQ(core().player->coins, coins);
        // The disk is still full when this is answered, so the repeated save fails as well and the
        // manyTimeouts alert follows.
        answerAlert(AlertId::resync); // the start-up's last step saves the star
        EXPECT_EQ(answerAlert().id, AlertId::manyTimeouts)
            << "answered too soon, as for a server that is down";
    }
    // Giving up on the save must not throw the star out of the house, nor change what the server
    // had stored before.
    EXPECT_EQ(core().currentScene, SceneId::house);
    EXPECT_EQ(storedCoins(), coins);
}

TEST_F(Connection, AMoveThatFailsOnceIsToldAndKept) {
    enterHouse({.coins = 2000});
    tap("hud_icon_shop.png");
    tap("shop_icon_furniture.png");
    tapGoods("3_0.png");
    tap("interaction_button_tick.png");
    closeNewsAndPopUps();
    tap("shop_icon_cross.png");
    const Tile from = tileOf(HouseLayer::tableLike, 1);
    const Tile to{3, 5};
    // Set after the table was bought and placed, so that the failure concerns the move alone.
    host.failNext("moveRoomItems.php");
    tapTile(from);
    tap("interaction_button_move.png");
    tapTile(to);
    tap("interaction_button_tick.png");
    answerAlert(AlertId::resync);
    closeNewsAndPopUps();
    const std::vector<std::string> plan = housePlan();
    logInAgain();
    // Equal plans would also result if the move had been undone in both the game and the server,
    // so the new tile is checked by itself.
    EXPECT_EQ(tileOf(HouseLayer::tableLike, 1), to);
    EXPECT_EQ(housePlan(), plan);
}

// The song news is only a signal to go on, and is never read.
TEST_F(Connection, AnUnreadableReplyAtAnyStepOfTheStartUpIsAFailureThatChangesNothing) {
    enterHouse({.name = "Ann", .coins = 50});
    askServer("addStorage.php", R"([{"item_id":3, "layer_id":0, "colour":-1, "clothes":0}])");
    // The first reply is broken JSON, the second is sound JSON without the expected content. Both
    // must count as failures.
    for (const char* reply : {"{\"oops", R"({"unexpected":1})"}) {
        for (const char* script :
             {"login.php", "getPlayer.php", "getRoomItems.php", "getAllFriends.php", "getStorage.php",
              "getInteractions.php", "getAllPosters.php", "getObjectives.php", "getStoreItems.php",
              "spm_getVaroVozovSettings.php"}) {
            SCOPED_TRACE(std::string(script) + " " + reply);
            pressBack();
            answerAlert(AlertId::quitHouse, confirmButton);
            // The friends list is asked for up to three times in one start-up. A single bad reply
            // would be made good by the next request, so all three have to be bad.
            host.replyNext(script, reply, std::string(script) == "getAllFriends.php" ? 3 : 1);
            tap("Ann");
            ASSERT_FALSE(host.alerts.empty());
            answerAlert(AlertId::resync);
            // None of these steps may leave a half-loaded house behind: each failure leads back to
            // the list, and a plain log-in then finds the star unchanged.
            EXPECT_EQ(core().currentScene, SceneId::start);
            logIn("Ann");
            closeNewsAndPopUps();
            EXPECT_EQ(house().houseStorageItems().size(), 1u);
            EXPECT_EQ(core().clothesStorage.size(), 6u);
            EXPECT_EQ(core().player->coins, 50);
        }
    }
}

TEST_F(Connection, WhatAFailedStartUpHadLoadedIsNotGivenToTheNextStar) {
    const std::string ann = addSavedStar({.name = "Ann"});
    addSavedStar({.name = "Bob"});
    // The credited offer gives Ann something to be told about at her next start-up, which Bob must
    // not see.
    ASSERT_TRUE(host.server->creditOffer(ann, 5, 0));
    launch();
    // The failure comes after login.php was answered, so Ann's start-up stops half-way with
    // whatever it had gathered until then.
    host.failNext("getPlayer.php");
    tap("Ann");
    answerAlert(AlertId::resync);
    logIn("Bob");
    EXPECT_THAT(core().news, testing::IsEmpty());
    EXPECT_FALSE(showsKey("News_Title"));
}

TEST_F(Connection, AnEmptyFriendsListIsAskedForThreeTimes) {
    // Ten empty replies are more than will be used. The count of 3 thus shows that the game stops
    // asking by itself and then accepts the empty list.
    host.replyNext("getAllFriends.php", "[]", 10);
    enterHouse();
    EXPECT_EQ(std::ranges::count(host.scripts(), "getAllFriends.php"), 3);
    EXPECT_TRUE(core().friends.empty());
}

TEST_F(Connection, AnUnreadableFriendsListIsAskedForThreeTimesAndThenFails) {
    addSavedStar({.name = "Ann"});
    launch();
    // Exactly three bad replies use up the three attempts of one start-up, so Ann's second log-in
    // gets the real list.
    host.replyNext("getAllFriends.php", "{\"user_id\":", 3);
    tap("Ann");
    answerAlert(AlertId::resync);
    EXPECT_EQ(std::ranges::count(host.scripts(), "getAllFriends.php"), 3);
    EXPECT_EQ(core().currentScene, SceneId::start);
    logIn("Ann");
    EXPECT_FALSE(core().friends.empty());
}

TEST_F(Connection, OddValuesAndOneBadEntryAreSurvived) {
    // Changes replies on their way to the game. Position 2 lies just behind "[{", so the odd
    // values go into the player's own entry. Position 1 lies behind "[", so the bad friend becomes
    // the first entry of the list.
    host.tamper = [](const Request& request, std::string& reply) {
        if (request.script == "getPlayer.php")
            reply.insert(2, R"("house_size":"99","fame":"-5",)");
        if (request.script == "getAllFriends.php")
            reply.insert(1, R"({"user_id":"8"},)");
    };
    enterHouse();
    // Values out of range are brought back to the nearest bound: a house size of 99 becomes 10,
    // and a fame level of -5 becomes -1.
    EXPECT_EQ(core().player->houseSize, 10);
    EXPECT_EQ(core().player->fameLevel, -1);
    // The entry for friend 8 has nothing but an id and is left out. The next one moves up to index
    // 0, and the rest of the list is kept.
    EXPECT_EQ(core().friends.at(0)->userId, "563");
    EXPECT_FALSE(core().isStarFriendAlreadyFriend("8"));
}

TEST_F(Connection, InTheHouseAFailedRequestIsSentAgain) {
    enterHouse();
    host.failNext("updatePlayer.php");
    core().givePlayerCoins(10);
    settle();
    // The failed request waits for the alert to be answered. Until then the server knows nothing
    // of the coins.
    EXPECT_EQ(storedCoins(), 0);
    answerAlert(AlertId::resync);
    EXPECT_EQ(storedCoins(), 10);

    // An alert that takes the resync alert's place must not leave the queue waiting for ever.
    host.failNext("updatePlayer.php");
    core().givePlayerCoins(10);
    settle();
    notice("Generic_Error_Title", text("Generic_Error_Title"));
    // The next request must set the queue going again although the resync alert was never
    // answered. The total of 30 has the first 10, the 10 that failed and these 10.
    core().givePlayerCoins(10);
    settle();
    EXPECT_EQ(storedCoins(), 30);
}

TEST_F(Connection, AnAlertThatTakesTheResyncAlertsPlaceDoesNotStallTheQueue) {
    // In the house: the player answers both, the resync alert first, and asks for nothing more.
    enterHouse();
    host.failNext("updatePlayer.php");
    core().givePlayerCoins(10);
    settle();
    // The notice comes up while the resync alert is still open. Answering the resync alert must
    // still send the failed request again, as no later request will push the queue on.
    notice("Generic_Error_Title", text("Generic_Error_Title"));
    answerAlert(AlertId::resync);
    answerAlert();
    EXPECT_EQ(storedCoins(), 10);

    // On the start screen, where the back key asks whether to quit.
    pressBack();
    answerAlert(AlertId::quitHouse, confirmButton);
    host.failNext("getPlayer.php");
    tap(core().player->name);
    // The back key brings up the quitGame alert on top of the open resync alert. Once both are
    // answered, no request of the broken start-up may be left, or it would hold up the log-in that
    // follows.
    pressBack();
    answerAlert(AlertId::resync);
    answerAlert(AlertId::quitGame, declineButton);
    EXPECT_EQ(core().pendingRequestCount(), 0);
    logIn(core().player->name);
}

TEST_F(Connection, TheForegroundChainIsShorterAndCanBeTriedAgain) {
    enterHouse();
    goToBackground();
    EXPECT_EQ(SoundEngine::sharedEngine().backgroundMusic(), "");
    // Cleared while the game is away, so that the list checked below holds the requests of the way
    // back and nothing of the log-in.
    host.requests.clear();
    // Only the first login is refused. Answering the alert begins the chain again, hence login.php
    // twice and each later script once.
    host.replyNext("login.php", R"({"login":0})");
    comeToForeground();
    answerAlert(AlertId::foregroundLoginRefused);
    // The posters' count goes to their objective as soon as it is made.
    EXPECT_THAT(host.scripts(), ElementsAre("login.php", "login.php", "getPlayer.php", "getAllFriends.php",
                                            "getAllPosters.php", "setObjectives.php", "getSongNews.php"));
    closeNewsAndPopUps();
    EXPECT_FALSE(core().isWakingUp);
    EXPECT_TRUE(houseAnswers());
}

TEST_F(Connection, ADroppedForegroundChainLeavesAHouseThatAnswers) {
    enterHouse();
    goToBackground();
    // Four failures in a row outlast the retries: the resync alert comes first, then manyTimeouts,
    // and the queue is given up.
    host.failNext("getAllPosters.php", 4);
    comeToForeground();
    answerAlert(AlertId::resync);
    answerAlert(AlertId::manyTimeouts);
    closeNewsAndPopUps();
    // The pad is normally taken away at the end of the chain. A dropped chain never gets there, so
    // the pad has to go by another way or the house would stay covered.
    EXPECT_FALSE(showsKey("Loading_LoadingPad2"));
    EXPECT_TRUE(houseAnswers());
}

TEST_F(Connection, AQueueDroppedInTheHouseLeavesNoWaitingBoxBehind) {
    enterHouse();
    host.failNext("getAllFriends.php", 4);
    tap("Menu_Dock_Friends");
    EXPECT_TRUE(showsKey("Friends_FindingStarFriends"));
    // The same two alerts as for the foreground chain, but here a box waits for the reply that
    // will not come, and it must close when the queue is dropped.
    answerAlert(AlertId::resync);
    answerAlert(AlertId::manyTimeouts);
    EXPECT_FALSE(showsKey("Friends_FindingStarFriends"));
    pressBack();
    EXPECT_TRUE(houseAnswers());
}

TEST_F(Connection, TheBackgroundIsHarmlessBeforeTheHouseExists) {
    startGame();
    goToBackground();
    comeToForeground();
    waitUntil([] { return hasButton("Generic_Continue"); });
    EXPECT_TRUE(host.requests.empty());
}

TEST_F(Connection, WhatWasQueuedAtALogoutIsStoredAndItsRepliesGoNowhere) {
    enterHouse();
    // With the answers held back, the coins and the friends request are both still under way when
    // the star logs out.
    host.holdAnswers = true;
    core().givePlayerCoins(10);
    core().server_getAllFriends();
    pressBack();
    answerAlert(AlertId::quitHouse, confirmButton);
    host.holdAnswers = false;
    settle();
    EXPECT_EQ(storedCoins(), 10);
    // The coins reach the server, but the friends reply arrives for a star who has left. Stored
    // here, it would turn up in the next star's list.
    EXPECT_TRUE(core().friends.empty());
    EXPECT_EQ(core().currentScene, SceneId::start);
}

TEST_F(Connection, APurchaseIsConfirmedOnlyWhileAStarIsThereToCredit) {
    addSavedStar({.name = "Ann"});
    launch();
    native::iapPurchaseComplete("starcoins1");
    // No star is there to take the coins, so the purchase stays unconfirmed instead of being
    // confirmed and lost.
    EXPECT_THAT(host.calls, Not(Contains("confirm starcoins1")));

    logIn("Ann");
    // Product names must match exactly: "gold" and the capital S of "Starcoins1" are not packs.
    // Only one of the three may pay, which makes 10000 coins and one log entry.
    for (const char* product : {"starcoins1", "gold", "Starcoins1"})
        native::iapPurchaseComplete(product);
    settle();
    EXPECT_THAT(host.calls, Contains("confirm starcoins1"));
    EXPECT_EQ(storedCoins(), 10000);
    EXPECT_EQ(std::ranges::count(host.scripts(), "addToLog.php"), 1);
}

TEST_F(Connection, BodiesKeepTheShapeThatServersExpectAndHarmlessTextsTheirBytes) {
    enterHouse();
    host.holdAnswers = true;
    host.requests.clear();
    core().server_addHouseStorageItems();
    core().server_removeStorageItem(*StorageItem::withPlistIndex(3, 0));
    core().server_acceptAllFriendsWithUserIds({"7", "8"});
    core().server_addFriendWithCode("Zoé ★ \"x\\y\"");
    // A request goes out once the one before it is answered. Letting through one answer at a time
    // brings out the four bodies in order, and the loop stops as soon as the fourth has been sent.
    while (host.requests.size() < 4) {
        host.holdAnswers = false;
        ASSERT_TRUE(host.deliverOne());
        host.holdAnswers = true;
    }
    std::vector<std::string> bodies;
    for (const Request& request : host.requests)
        bodies.push_back(request.body);
    // The lone "[" of an empty list and the comma after the single item are not sound JSON, yet
    // must stay as they are. In the friend code the quotes and backslash are escaped, while é and
    // ★ keep their bytes.
    EXPECT_THAT(bodies,
                ElementsAre("[", R"({"item_id":3, "layer_id":0, "colour":-1, "clothes":0},)",
                            R"([{"user_id":"7"},{"user_id":"8"}])", R"({"friend_code":"Zoé ★ \"x\\y\""})"));
}

TEST_F(Connection, TextsAreEscapedAndTheProfileIsAskedForThreeTimes) {
    enterHouse();
    // A quote and a backslash would end or distort the JSON text if sent as they are. The same
    // email must come back from the server.
    core().player->email = R"(a"b\c@d.e)";
    core().server_setPlayer();
    host.socialNetworkDown = true;
    core().getFacebookName();
    settle();
    EXPECT_EQ(askServer("getPlayer.php")[0]["email"].text(), R"(a"b\c@d.e)");
    EXPECT_EQ(std::ranges::count(host.calls, "socialProfile"), 3);
}

using AwayFromAGame = BackstageTest;

TEST_F(AwayFromAGame, TheWayBackIntoABackstageGameAsksOnlyForTheStar) {
    answerCall(BackstageGame::ampFixer);
    walkToTheGame();
    const SceneId game = core().currentScene;
    goToBackground();
    host.requests.clear();
    comeToForeground();
    settle();
    // The house's chain also asks for friends, posters and song news. Inside a game the login and
    // the star are enough, and the game must still be at its instructions afterwards.
    EXPECT_THAT(host.scripts(), ElementsAre("login.php", "getPlayer.php"));
    EXPECT_EQ(core().currentScene, game);
    EXPECT_FALSE(core().isWakingUp);
    EXPECT_TRUE(showsKey("MiniGame_Instruction_Title"));
}

} // namespace
} // namespace vantor::test
