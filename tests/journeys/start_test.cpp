// From the launch to a logged-in star.
#include "engine/sound_engine.h"
#include "engine/touch_dispatcher.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "world/start/menu_scene_layer.h"

#include <regex>

namespace vantor::test {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::MatchesRegex;

// Checks the way from the launch to a star standing in its house: the rules for names, the start
// screens, the chain of requests behind the progress bar, the tile where the star arrives and the
// list of saved stars. Requests drive the chain, so a test that wants to see its steps holds the
// answers back and lets progressToTheHouse hand them over singly. Other tests alter a reply on its
// way in, or stay in the list and send nothing. The tests of StartScreens run in both languages
// and take the expected language from their parameter.
TEST(StarName, HasTwoToTwelvePlainCharacters) {
    // "Twelve chars" has exactly 12 characters, and a blank in front does not spoil a name.
    for (const char* name : {"Al", " Al", "Twelve chars"})
        EXPECT_TRUE(isValidStarName(name)) << name;
    // "Thirteen char" is one character too long. Two blanks have a fitting length but are still
    // refused, as are accents, apostrophes and underscores.
    for (const char* name : {"", "A", "  ", "Thirteen char", "Zoé", "O'Hara", "a_b"})
        EXPECT_FALSE(isValidStarName(name)) << name;
}

class StartScreens : public BilingualGameTest {
protected:
    /// Hands the replies over one by one, reading the bar while each next request waits, until the house
    /// shows; the requests must be held when it begins.
    std::vector<int> progressToTheHouse(const std::function<void(int percent)>& seen = {}) {
        std::vector<int> progress;
        while (core().currentScene == SceneId::start) {
            // The bar grows by its horizontal scale, so 0.98 reads as 98; rounding keeps a scale
            // just below a step from losing one percent.
            const int percent = static_cast<int>(
                std::lround(spritesShowing("studio_progress_full.png").at(0)->scaleX() * 100));
            // Some replies leave the bar where it is, and a repeated value is kept once: the 14
            // requests of a saved star give 10 values.
            if (progress.empty() || progress.back() != percent)
                progress.push_back(percent);
            if (seen)
                seen(percent);
            // Lifted for a single delivery and set again before the wait, so that the request
            // which this reply sets off is held in its turn.
            host.holdAnswers = false;
            // Nothing is waiting although the house does not show, so the loop would never end
            // without the break.
            if (!host.deliverOne()) {
                ADD_FAILURE() << "the chain stopped at " << percent;
                break;
            }
            host.holdAnswers = true;
            wait(0.4);
        }
        // Also reached after a failure, so that the rest of the test gets its answers without
        // help.
        host.holdAnswers = false;
        return progress;
    }
};
IN_BOTH_LANGUAGES(StartScreens);

TEST_P(StartScreens, TheLimousineTheTitleAndANewStar) {
    startGame();
    wait(1.6);
    picture("limo");
    waitUntil([] { return hasButton("Generic_Continue"); });
    wait(1.2);
    picture("title");
    tap("Generic_Continue");
    wait(0.4);

    // No name has been typed yet, so this must raise the alert instead of making a star.
    tap("Intro_FirstPlay_Create");
    answerAlert(AlertId::invalidEntry);
    picture("create-star");
    tapAt({240, 214});
    type("Wrong");
    // Forgets the sounds made so far, so that the cross alone is judged.
    effectsPlayed.clear();
    tap("shop_icon_cross.png");
    EXPECT_THAT(effectsPlayed, testing::IsEmpty()) << "clearing the name makes no sound";
    createStar("Nova");

    // The password is made by the game: ten capitals or digits, different from run to run, hence a
    // pattern.
    EXPECT_THAT(host.requests[0].body,
                MatchesRegex(R"(\{"starname":"Nova", "password":"[A-Z0-9]{10}", "ismale":"0"\})"));
    EXPECT_THAT(host.requests[1].body,
                testing::HasSubstr(GetParam() == Language::french ? R"("fr")" : R"("en")"));
    // Looks at the first five requests, in order. The scheme is part of the check: the two
    // requests that carry the password use https, getPlayer.php uses http.
    EXPECT_THAT(
        std::span(host.requests).first(5),
        testing::ElementsAre(testing::Field(&Request::url, "https://game.test/android/api7/createUser.php"),
                             testing::Field(&Request::url, "https://game.test/android/api7/login.php"),
                             testing::Field(&Request::url, "http://game.test/android/api7/getPlayer.php"),
                             testing::Field(&Request::script, "addStorage.php"),
                             testing::Field(&Request::script, "setRoomItems.php")));
    EXPECT_EQ(house().tutorialStage(), 0);
    EXPECT_EQ(core().clothesStorage.size(), 6u);
    // Asks the server for its own record instead of reading the star in memory.
    EXPECT_EQ(askServer("getPlayer.php")[0]["dollars"].integer(), 1);
    EXPECT_FALSE(core().isStartingUp);
}

TEST_P(StartScreens, AVerboseRunTellsHowANewStarCameInAndKeepsItsPasswordOut) {
    const LogCapture log;
    launch();
    createStar("Nova");

    auto next = log.lines.begin();
    for (const char* step :
         {"LOADING: Shop and Style Arrays in", "Init Tilemap Start", "Init Tilemap end",
          "Checking end of limo", "Loading Screen Phase Three", "Making new house of size 6",
          "house storage done parsing data", "#OBJ_DBG Mark completed objectives", "Request IAP products",
          "thePlayer timeindexes are", "Tutorial setting stage 0 of 16"}) {
        // Searches on from the last match, so a step that was logged too early is not found and
        // fails the test. The search includes the matched line itself, so two steps may share one
        // line.
        next = std::find_if(next, log.lines.end(),
                            [&](const std::string& line) { return line.find(step) != std::string::npos; });
        ASSERT_NE(next, log.lines.end()) << "missing, or out of order: " << step;
    }
    const std::string& password = core().player->password;
    // An empty password would count as part of any line and make the next check fail for the wrong
    // reason.
    ASSERT_FALSE(password.empty());
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr(password))));
}

TEST_P(StartScreens, ASavedStarRunsTheWholeChain) {
    for (const char* name : {"Ziggy", "Luna Belle", "MC Wombat 99"})
        addSavedStar({.name = name, .fame = 120});
    launch();
    picture("choose-star");

    // Each reply moves the bar on; it is read while the next request waits.
    host.holdAnswers = true;
    // The answer to the login is held, so the second tap falls while the first star is on its way
    // in and must change nothing; the name is checked below.
    tap("Luna Belle");
    tap("Ziggy"); // too late
    const std::vector<int> progress = progressToTheHouse([this](int percent) {
        if (percent == 60)
            picture("login");
    });

    EXPECT_THAT(progress, ElementsAreArray({0, 20, 30, 40, 50, 60, 70, 80, 90, 98}));
    EXPECT_THAT(
        host.scripts(),
        ElementsAreArray({"login.php", "getPlayer.php", "getRoomItems.php", "getAllFriends.php",
                          "getStorage.php", "getStorage.php", "getInteractions.php", "getAllPosters.php",
                          "getObjectives.php", "setObjectives.php", "getStoreItems.php", "getSongNews.php",
                          "spm_getVaroVozovSettings.php", "updatePlayer.php"}));
    EXPECT_THAT(host.requests[0].body, MatchesRegex(format(R"(\{"user_id":"[0-9]+", "password":"[^"]+", )"
                                                           R"("language":"%s", "version":"5.0"\})",
                                                           GetParam() == Language::french ? "fr" : "en")));
    EXPECT_THAT(host.requests[2].body, testing::HasSubstr(core().player->userId));
    EXPECT_EQ(core().player->name, "Luna Belle");
    // A fame of 120 lies in the stretch from 100 to 200, which the bar then spans.
    EXPECT_EQ(core().player->fameBarLow, 100);
    EXPECT_EQ(core().player->fameBarHigh, 200);
    EXPECT_EQ(SoundEngine::sharedEngine().backgroundMusic(), "theme_loop_stereo_64kbps.mp3");
}

TEST_P(StartScreens, ANewStarRunsTheWholeChainWithoutAskingForAHouse) {
    startGame();
    launch();
    tapAt({240, 214});
    type("Nova");
    // Set after typing and before the tap, so that createUser.php is already held when the bar is
    // first read.
    host.holdAnswers = true;
    tap("Intro_FirstPlay_Create");
    const std::vector<int> progress = progressToTheHouse();
    settle();

    // The new house is ready as soon as the star is, so the bar passes 30 on its way to 40.
    EXPECT_THAT(progress, ElementsAreArray({0, 20, 40, 50, 60, 70, 80, 90, 98}));
    // The id comes from the server and the password from the game, so both can be read only after
    // the run, and the expected bodies are built from them.
    const std::string userId = core().player->userId;
    const std::string password = core().player->password;
    const std::string language = GetParam() == Language::french ? "fr" : "en";
    // Short bodies are compared in full. Long ones stand here as a few words, which the loop below
    // puts in place of a body of the right shape.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"createUser.php", format(R"({"starname":"Nova", "password":"%s", "ismale":"1"})", password)},
        {"login.php", format(R"({"user_id":"%s", "password":"%s", "language":"%s", "version":"5.0"})", userId,
                             password, language)},
        {"getPlayer.php", ""},
        {"addStorage.php", "six starter clothes"},
        {"setRoomItems.php", "the new house"},
        {"getAllFriends.php", ""},
        {"getStorage.php", R"({"clothes":"1"})"},
        {"getStorage.php", R"({"clothes":"0"})"},
        {"getInteractions.php", ""},
        {"getAllPosters.php", ""},
        {"getObjectives.php", ""},
        {"setObjectives.php", "the first objectives"},
        {"getStoreItems.php", ""},
        {"setObjectives.php", "the first objectives"},
        {"getSongNews.php", ""},
        {"spm_getVaroVozovSettings.php", ""},
        {"updatePlayer.php", "the star"},
    };
    std::vector<std::pair<std::string, std::string>> sent;
    for (const Request& request : host.requests) {
        // A body that does not have the expected shape stays as it was sent, so a mismatch shows
        // the real text in the failure.
        std::string body = request.body;
        // One opening brace for each piece makes six, and none of them may be marked with clothes
        // 0.
        if (request.script == "addStorage.php" && std::ranges::count(body, '{') == 6 &&
            body.find(R"("clothes":0)") == std::string::npos)
            body = "six starter clothes";
        else if (request.script == "setRoomItems.php" && body.starts_with("[{"))
            body = "the new house";
        else if (request.script == "setObjectives.php" && body.starts_with(R"([{"objectiveId":)"))
            body = "the first objectives";
        else if (request.script == "updatePlayer.php" &&
                 body.find(R"("coins":"0","dollars":"1")") != body.npos)
            body = "the star";
        sent.emplace_back(request.script, body);
    }
    EXPECT_THAT(sent, ElementsAreArray(expected));
    EXPECT_EQ(house().tutorialStage(), 0);
}

using Arrival = GameTest;

TEST_F(Arrival, AStarWhoseTileIsTakenOrOutsideStandsOnTheFirstFreeOneInside) {
    enterHouse();
    // The tile to leave out lies outside the grid, so no real tile is skipped and this is the
    // first free one of all.
    const Tile firstFree = *house().findBlankCoordForAvatarExcept({-1, -1});
    std::optional<Tile> taken;
    // Both loops stop at the first tile that is inside the house and has something on it.
    for (int x = 0; x < Tile::gridSize && !taken; ++x) {
        for (int y = 0; y < Tile::gridSize && !taken; ++y) {
            if (house().isTileCoordInsideHouse({x, y}) && !house().isLowerItemBlankAtTileCoord({x, y}))
                taken = Tile{x, y};
        }
    }
    ASSERT_TRUE(taken) << "a new house has furniture";
    // One step further along both axes, so it differs from firstFree and the last case can tell a
    // kept place from the fallback.
    const Tile free{firstFree.x + 1, firstFree.y + 1};
    ASSERT_TRUE(house().isLowerItemBlankAtTileCoord(free));

    // A taken tile and one outside the house both fall back to firstFree; a free one is kept.
    for (const auto& [last, expected] :
         {std::pair{*taken, firstFree}, {Tile{11, 30}, firstFree}, {free, free}}) {
        // The tile is copied into the function, which stays with the host after this round until
        // the next one replaces it.
        host.tamper = [last](const Request& request, std::string& reply) {
            if (request.script != "getPlayer.php")
                return;
            // The pattern takes the number with or without quotes and with a minus sign, so it
            // fits whichever way the server writes it.
            reply = std::regex_replace(reply, std::regex(R"("last_x":"?-?\d+"?)"),
                                       format(R"("last_x":"%d")", last.x));
            reply = std::regex_replace(reply, std::regex(R"("last_y":"?-?\d+"?)"),
                                       format(R"("last_y":"%d")", last.y));
        };
        logInAgain();
        EXPECT_EQ(house().getAvatarTile(), expected) << last.x << ", " << last.y;
    }
}

using StarList = GameTest;

TEST_F(StarList, HoldsFiveStarsAndDeletesThemInEditMode) {
    const std::array names{"Ann", "Bob", "Cy", "Di", "Ed"};
    for (const char* name : names)
        addSavedStar({.name = name});
    launch();
    tap("Intro_ChooseCreatePlayer");
    // Five stars fill the list, so a sixth is refused before the create screen opens.
    answerAlert(AlertId::tooManyLogins);

    tap("Edit");
    picture("choose-star-editing");
    tap("Cy");
    tap("Done");
    // With Cy gone there is room, so the same button now leads to the create screen.
    tap("Intro_ChooseCreatePlayer");
    tap("friends_button_back.png");
    launch();
    EXPECT_FALSE(shows("Cy"));

    tap("Edit");
    for (const char* name : {"Ann", "Bob", "Di", "Ed"})
        tap(name);
    // When the last star is deleted the create screen comes by itself, without a back button, as
    // there is no list to return to.
    EXPECT_TRUE(showsKey("Intro_CreateAStar"));
    EXPECT_FALSE(hasButton("friends_button_back.png"));
    // Stars are deleted from this computer's list alone; the server is not told.
    EXPECT_TRUE(host.requests.empty());

    // With no screen to go back to, the key asks whether to quit.
    pressBack();
    answerAlert(AlertId::quitGame, confirmButton);
    EXPECT_THAT(host.calls, Contains("quit"));
}

TEST_F(StarList, AFifthStarCanBeMadeAndEditingShowsTheNamesInRed) {
    for (const char* name : {"Ann", "Bob", "Cy", "Di"})
        addSavedStar({.name = name});
    launch();
    // The tint is set on the button's parent, not on the button found by its name.
    const auto tintOf = [](const std::string& name) { return buttonsNamed(name).at(0)->parent()->colour(); };
    const auto inkOf = [](const std::string& name) {
        const std::vector<Label*> labels = visible<Label>();
        const auto found = std::ranges::find(labels, name, [](const Label* label) { return label->text(); });
        return found == labels.end() ? Colour{} : (*found)->colour();
    };
    EXPECT_EQ(tintOf("Intro_ChooseCreatePlayer"), colours::white);
    EXPECT_EQ(inkOf("Ann"), colours::black);
    tap("Edit");
    EXPECT_EQ(inkOf("Ann"), colours::red);
    // Editing turns taps on names into deletions, but this button must go on working.
    tap("Intro_ChooseCreatePlayer");
    EXPECT_TRUE(showsKey("Intro_CreateAStar"));
    tap("friends_button_back.png");
    EXPECT_EQ(inkOf("Ann"), colours::black) << "making a star ends the editing";
}

TEST_F(StarList, TheBackKeyAsksToQuitAtMostOnceInTwoSeconds) {
    launch();
    // Moves the clock by hand before the key, so the time between two presses is set by the test.
    const auto pressAfter = [this](double seconds) {
        host.now += seconds;
        TouchDispatcher::sharedDispatcher().keyBackClicked();
        settle();
    };
    pressAfter(5);
    pressAfter(1);
    answerAlert(AlertId::quitGame);
    EXPECT_TRUE(host.alerts.empty());
    // This comes about 2.5 s after the press that asked but just 1.5 s after the one ignored, so
    // an ignored press must not start the two seconds again.
    pressAfter(1.5);
    answerAlert(AlertId::quitGame, confirmButton);
    EXPECT_THAT(host.calls, Contains("quit"));
}

} // namespace
} // namespace vantor::test
