// Leaving the house by the back key from every mode, and the quiet that a player who switched the music
// off keeps wherever the game goes.
#include "engine/sound_engine.h"
#include "support/backstage_test.h"
#include "support/friends_test.h"

namespace vantor::test {
namespace {

// An empty name means that no music is playing.
const std::string& music() {
    return SoundEngine::sharedEngine().backgroundMusic();
}

using Leaving = FriendsTest;

TEST_F(Leaving, ALogoutFromAFriendsHouseOrTheStudioComesBackHome) {
    enterHouse();
    // Fame for level entry 9 and two instruments prepare the star for both modes, and the new
    // login loads the house with them in place.
    core().increaseFamePoints(core().fameLevelAt(9).fame);
    ownInstruments(2);
    logInAgain();
    const std::pair<const char*, std::function<void()>> modes[] = {
        {"visit", [this] { openFriends(), visit("Melody"); }},
        {"studio", [this] { tap("Menu_Dock_Studio"); }},
    };
    for (const auto& [name, enter] : modes) {
        SCOPED_TRACE(name);
        enter();
        // Guards the test: if entering the mode failed, the checks for home below would pass
        // without proving anything.
        ASSERT_NE(house().mode(), HouseMode::home);
        pressBack();
        answerAlert(AlertId::quitHouse, confirmButton);
        // Checked before the next login, so the mode has to be left by the logout itself and not
        // by the login that follows.
        EXPECT_EQ(house().mode(), HouseMode::home);

        logIn("Vuri");
        closeNewsAndPopUps();
        EXPECT_EQ(house().mode(), HouseMode::home);
        EXPECT_FALSE(hasButton("Menu_Visit_Exit"));
        EXPECT_TRUE(hasButton("Menu_Dock_Friends"));
        EXPECT_EQ(house().visitedPlayer, nullptr);
    }
}

using LeavingTheBackstage = BackstageTest;

TEST_F(LeavingTheBackstage, ALogoutLeavesItUntilTheNextLogin) {
    answerCall(BackstageGame::ampFixer);
    tap("Generic_Continue");
    ASSERT_TRUE(house().isBackstage());
    pressBack();
    answerAlert(AlertId::quitHouse, confirmButton);
    // The house is already out of the backstage on the start screen, yet the call is not used up:
    // the next login leads straight back to it.
    EXPECT_EQ(house().mode(), HouseMode::home);
    EXPECT_EQ(core().currentScene, SceneId::start);
    logIn("Vuri");
    closeNewsAndPopUps();
    EXPECT_TRUE(house().isBackstage()) << "the call is still waiting on the server";
}

using Silence = BackstageTest;

TEST_F(Silence, MusicThatWasSwitchedOffStartsNowhere) {
    starId = enterHouse({.fame = settledFame, .coins = 100, .dollars = 2});
    tap("hud_icon_settings.png");
    tap("Settings_ThemeMusicOn");
    tap("shop_icon_cross.png");

    std::vector<std::string> heard;
    // Notes the place and the name of the music instead of failing at once, so that one run lists
    // every place where something was playing.
    const auto listen = [&](const char* when) {
        if (!music().empty())
            heard.push_back(when + (": " + music()));
    };
    goToBackground();
    comeToForeground();
    closeNewsAndPopUps();
    listen("back in the house");
    launch();
    listen("on the start screen");

    // Sent while the game is on the start screen, so the login that follows leads backstage.
    ASSERT_TRUE(host.server->sendAlert(starId, BackstageGame::crowdPleaser));
    logIn("Vuri");
    closeNewsAndPopUps();
    listen("backstage");
    goToBackground();
    comeToForeground();
    closeNewsAndPopUps();
    listen("backstage again");
    walkToTheGame();
    listen("at the game's instructions");
    tap("MiniGame_Play");
    // Gives the game time to run, so that music begun with a delay would be heard too.
    wait(2);
    listen("in the game");
    goToBackground();
    comeToForeground();
    listen("back in the game");
    EXPECT_THAT(heard, testing::IsEmpty());
}

} // namespace
} // namespace vantor::test
