// In the studio: a song named, a band and its instruments chosen, recorded, sold, and found in the history.
#include "foundation/platform/random.h"
#include "hud/home/menu_hud_layer.h"
#include "support/friends_test.h"
#include "world/map/tile_map_layer.h"

#include <cmath>

namespace vantor::test {
namespace {

/// The fourth level of practice, the highest.
constexpr int masteredSeconds = 460800;

// A fixed seed makes the sales predictable: the draws made in luckAhead and those made by the
// recording come out the same.
constexpr std::uint32_t luckySeed = 7;

/// The luck of the next draws, 0.90 to 0.99, from that seed.
std::vector<float> luckAhead(int draws) {
    // Each draw is 0 to 9, plus 90, over 100: a 4 gives 0.94.
    seedRandom(luckySeed);
    std::vector<float> luck;
    for (int draw = 0; draw < draws; ++draw)
        luck.push_back(static_cast<float>((randomBelow(10) + 90) / 100.0));
    // Seeds again to rewind the generator, so that the next draws in the game repeat the list just
    // returned. Call this right before the recording, since a draw in between would shift the
    // sequence.
    seedRandom(luckySeed);
    return luck;
}

// Climbs the parents starting from the node itself, so a node counts as within itself. A null node
// gives false.
bool isWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->parent())
        if (node == &ancestor)
            return true;
    return false;
}

/// The map and the dock, with every picture's place and tint. The status bar shows what was earned.
std::vector<std::string> houseView() {
    // Places are rounded to whole pixels, so two views compare equal despite tiny shifts. The
    // order of the nodes counts too, and nodes that are neither sprite nor label are left out.
    std::vector<std::string> seen;
    for (const Node* node : visibleNodes()) {
        if (!isWithin(node, *house().tileMapLayer) && !isWithin(node, *house().menuHUD))
            continue;
        const Rect box = screenBox(*node);
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            seen.push_back(format("%s at %.0f, %.0f in %d %d %d", sprite->pictureName(), box.x, box.y,
                                  sprite->colour().r, sprite->colour().g, sprite->colour().b));
        else if (const auto* label = dynamic_cast<const Label*>(node))
            seen.push_back(format("%s at %.0f, %.0f", label->text(), box.x, box.y));
    }
    return seen;
}

// The steps of making a song, each starting from the open studio. Naming the song, choosing the
// band and choosing three instruments leave their screens open, so the test can look at them and
// must tap the tick itself; chooseTheGuitar taps it on its own.
class Studio : public BilingualFriendsTest {
protected:
    // Picks between entries that are written out here in both languages instead of being looked up
    // by a key.
    bool french() const { return core().language == Language::french; }

    /// Three mastered instruments, and Melody and Juno to play them with.
    void enterWithBand() {
        // The fame, the friends and the instruments are set up first and the login comes last, so
        // that the test plays on with a house loaded afresh.
        enterHouse();
        core().increaseFamePoints(core().fameLevelAt(9).fame);
        befriendResidents({"JUNO"});
        ownInstruments(3, masteredSeconds);
        logInAgain();
    }

    void nameTheSong() {
        tap("Menu_Studio_Song");
        tapAt({240, 219});
        type("Rocket Fuel!");
        // Two pages down is the last page of themes, the one that holds the theme tapped next.
        for (int page = 0; page < 2; ++page)
            tapAt({432, 77}); // the themes' down arrow
        tap(french() ? "Espace" : "Outer Space");
        tap(french() ? "Électro" : "Dance");
    }

    void chooseTheBand() {
        tap("Menu_Studio_Band");
        tapOnCard("Melody", "Friends_StudioAdd");
        tapOnCard("Juno", "Friends_StudioAdd");
    }

    /// The first three boxes: acoustic guitar, keyboard, microphone.
    void chooseInstruments() {
        tap("Menu_Studio_Instruments");
        // The boxes stand in one row, 86 apart.
        for (const float x : {67, 153, 239})
            tapAt({x, 203});
    }

    /// The first box alone, for a star who plays on its own.
    void chooseTheGuitar() {
        tap("Menu_Studio_Instruments");
        tapAt({67, 203});
        tap("shop_icon_tick.png");
    }

    // Friends are searched by name and the result is used at once, so the name must belong to a
    // loaded friend.
    int fameLevelOf(const std::string& name) {
        const auto found =
            std::ranges::find(core().friends, name, [](const Player* star) { return star->name; });
        return (*found)->fameLevel;
    }
};
IN_BOTH_LANGUAGES(Studio);

TEST_P(Studio, ASongWithABandSellsAsItsFameAndPracticeSayAndStaysInTheHistory) {
    enterWithBand();
    // The view and the star's tile are taken before the studio opens, to be compared once the song
    // is sold and the house is back.
    const auto home = houseView();
    const Tile standing = house().getAvatarTile();
    // A reference, so star.coins and star.famePoints give the current values when read later. The
    // amounts before the payment are copied into locals for that reason.
    const Player& star = *core().player;

    tap("Menu_Dock_Studio");
    picture("studio");
    nameTheSong();
    picture("song-choice");
    const auto rowOf = [](const std::string& name) {
        return screenBox(*buttonsNamed(name).front()).centre().y;
    };
    const float space = rowOf(french() ? "Espace" : "Outer Space");
    const float friendship = rowOf(french() ? "Amitié" : "Friendship");
    EXPECT_GT(space, friendship);
    // The two rows must lie evenly about 105, which tells a centred pair from one that hangs at
    // the top of the list.
    EXPECT_NEAR((space + friendship) / 2, 105, 0.5f)
        << "the short last page of themes holds its two entries alone, stacked about the list's middle";
    tap("shop_icon_tick.png");
    EXPECT_TRUE(shows(text("Menu_Studio_Song"))) << "the screen closed";
    chooseTheBand();
    tap("shop_icon_tick.png");
    chooseInstruments();
    EXPECT_TRUE(shows(format("%s 3 %s", text("Instrument_Pick_Help1"), text("Instrument_Pick_Help2a"))));
    picture("instruments");
    tap("shop_icon_tick.png");
    EXPECT_EQ(house().getLowerItemAtTileCoord({4, 3})->plistIndex, 3);

    // Fame (10 + 9 + 26) / 4; luck on the whole and on each instrument, all three of level 4; a perfect fit.
    const float fame =
        static_cast<float>(star.fameLevel + fameLevelOf("Melody") + fameLevelOf("Juno") + 3) * 0.25f;
    // Fame levels count from 0, hence the 3 added for three players: 9 + 8 + 25 + 3 = 45, and a
    // quarter of that is 11.25. The exact comparison holds because a float can represent 11.25.
    ASSERT_EQ(fame, 11.25f);
    // Four draws in the order the recording makes them: first the song's, then one for each
    // instrument. Seeding this late keeps the choices made above from using them up.
    const std::vector<float> luck = luckAhead(4);
    // Each instrument gives 5 times its own luck, so the three together give between 13.5 and
    // 14.85.
    const float playing = 5 * luck[1] + 5 * luck[2] + 5 * luck[3];
    // The product is cut to a whole number, somewhere from about 854,000 to 1,034,000. The
    // grouping matters: float products taken in another order may round differently and miss the
    // exact figure expected below.
    const int sales = static_cast<int>(fame * (luck[0] * playing) * 1.0f * 6250);
    // The chart place depends on a first share of the sales, 1 - e^-0.16 or about 14.8 percent.
    // With 900,000 sales that is 133,070; divided by 1500 it gives 88, and 101 - 88 makes place
    // 13.
    const int firstStep = static_cast<int>(sales - sales * std::exp(-0.16));
    const int chart = 101 - firstStep / 1500;

    tap("Menu_Studio_Record");
    // Four seconds in, the recording has come to the second player. The star itself is the first,
    // so Melody is number 2.
    wait(4);
    EXPECT_TRUE(shows(format("%s 2: Melody", text("SongRecording_BandMember"))));
    picture("recording");
    waitUntil([] { return hasButton("shop_icon_tick.png"); });
    picture("song-results");
    EXPECT_EQ(house().studioSong->sales, sales);
    EXPECT_TRUE(
        shows(format("%s: %s", text("SongResults_Units"), AppCoreLayer::padNumberToString(sales, 0, true))));
    EXPECT_TRUE(shows(format("%s: %d", text("SongResults_ChartTop"), chart)));
    // Four coins for every thousand sold, rounded down: 900,000 sales bring 3,600.
    EXPECT_TRUE(shows(AppCoreLayer::padNumberToString(sales * 4 / 1000, 0, true)));

    // Asked before the tick is tapped: the song is already stored with its final sales and chart
    // place while the reward is still waiting to be collected.
    const Json stored = askServer("getAllSongs.php", format(R"({"user_id":"%s"})", star.userId));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["sales"].integer(), sales);
    EXPECT_EQ(stored[0]["chart"].integer(), chart);

    // Closed before the amounts are read, so that whatever the objectives pay stays out of the
    // song's reward.
    closeNewsAndPopUps(); // the objectives of a first song
    const int coins = star.coins;
    const int famePoints = star.famePoints;
    tap("shop_icon_tick.png");
    EXPECT_EQ(star.coins, coins + sales * 4 / 1000);
    // Twenty fame points for every thousand sold, so 900,000 sales bring 18,000. The long long
    // factor keeps the product from overflowing an int.
    EXPECT_EQ(star.famePoints, famePoints + static_cast<int>(sales * 10LL * 2 / 1000));
    EXPECT_FALSE(house().isInStudio());
    wait(1);
    EXPECT_EQ(house().getAvatarTile(), standing);
    closeNewsAndPopUps();
    EXPECT_EQ(houseView(), home);

    house().showCharacterHUD();
    closeNewsAndPopUps();
    tap("Character_SongHistory_Button");
    picture("song-history");
    EXPECT_TRUE(shows("Rocket Fuel!"));
    EXPECT_TRUE(shows("1 / 1"));
    EXPECT_TRUE(shows(format("%s: #%d", text("SongHistory_Chart"), chart)));
    EXPECT_TRUE(shows("Juno"));
    EXPECT_TRUE(showsPicture("song_gold_coin.png"));

    tap("shop_icon_cross.png");
    house().showCharacterHUD();
    closeNewsAndPopUps();
    // The same history is opened again with an empty list as the answer. Songs kept from the first
    // opening would show up here.
    host.replyNext("getAllSongs.php", "[]");
    tap("Character_SongHistory_Button");
    ASSERT_TRUE(house().isOpen(ScreenId::songHistory));
    EXPECT_TRUE(shows("Vuri"));
    EXPECT_FALSE(shows("Rocket Fuel!")) << "a list that came back empty leaves the page empty";
    EXPECT_FALSE(hasButton("shop_icon_back.png"));
    tap("shop_icon_cross.png");
    EXPECT_FALSE(house().isOpen(ScreenId::songHistory));
}

TEST_P(Studio, AFriendsHistoryTurnsRoundHerSongsWithTheirBandsAndBadges) {
    enterHouse();
    openFriends();
    visit("Melody");
    house().showCharacterHUD();
    closeNewsAndPopUps();
    tap("Character_SongHistory_Button");
    // Names the song on show, or gives an empty string when none of the three titles is on the
    // screen.
    const auto page = [] {
        for (const char* title : {"Kettle's On", "Lemon Light", "Door's Open"})
            if (shows(title))
                return std::string(title);
        return std::string();
    };
    std::vector<std::string> seen{page()};
    EXPECT_TRUE(shows("1 / 3"));
    for (int turn = 0; turn < 3; ++turn) {
        // Both arrows use the same picture: index 1 turns forward and index 0 turns back.
        tap("shop_icon_back.png", 1);
        seen.push_back(page());
    }
    EXPECT_TRUE(shows("1 / 3"));
    EXPECT_EQ(seen.front(), seen.back()) << "round again";
    // One step back from the first page wraps to the last, which is the page seen after two
    // forward turns.
    tap("shop_icon_back.png", 0);
    EXPECT_TRUE(shows("3 / 3"));
    EXPECT_EQ(page(), seen[2]);

    // Turns until the title appears, so the order of the songs does not matter. The title must be
    // on one of the pages, or the loop would not end.
    while (page() != "Door's Open")
        tap("shop_icon_back.png", 1);
    EXPECT_TRUE(shows(format("%s: #37", text("SongHistory_Chart"))));
    EXPECT_TRUE(showsPicture("song_gold_coin.png"));
    for (const char* member : {"Melody", "Roxy", "Miles", "Juno"})
        EXPECT_TRUE(shows(member)) << member;
    while (page() != "Lemon Light")
        tap("shop_icon_back.png", 1);
    // A song without a chart place shows a dash in its stead and has no gold coin.
    EXPECT_TRUE(shows(format("%s: -", text("SongHistory_Chart"))));
    EXPECT_FALSE(showsPicture("song_gold_coin.png"));
    EXPECT_FALSE(shows("Roxy")) << "one friend played it";
}

/// One mastered instrument and no band: the song's rewards, however the screen goes.
class StudioAlone : public Studio {
protected:
    // Returns right after the tap on Record, so each test decides what happens while the recording
    // runs.
    void startRecordingAlone() {
        enterHouse();
        core().increaseFamePoints(core().fameLevelAt(9).fame);
        ownInstruments(1, masteredSeconds);
        logInAgain();
        tap("Menu_Dock_Studio");
        nameTheSong();
        tap("shop_icon_tick.png");
        chooseTheGuitar();
        tap("Menu_Studio_Record");
    }
    void recordAlone() {
        startRecordingAlone();
        // After eleven seconds the recording is over and the results are on show, with the sales
        // still counting up and nothing paid yet.
        wait(11);
        // A failed assertion here leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(showsKey("SongResults_Title"));
        // Kept in the fixture because the tests read the song's sales after the studio has been
        // left.
        song = house().studioSong;
        startCoins = askServer("getPlayer.php")[0]["coins"].integer();
    }

    // Gives the first text with that beginning, or an empty string. The beginning is enough to
    // find a line whose number keeps changing.
    static std::string shownStartingWith(const std::string& start) {
        for (const std::string& shown : textsOnScreen())
            if (shown.starts_with(start))
                return shown;
        return {};
    }
    static std::string salesShown() { return shownStartingWith(text("SongResults_Units")); }
    int coinsOnServer() { return askServer("getPlayer.php")[0]["coins"].integer(); }
    // Counts what the server has stored, not what the game believes it has sent, so a song sent
    // twice would show as 2.
    int songsOnServer() {
        return static_cast<int>(
            askServer("getAllSongs.php", format(R"({"user_id":"%s"})", core().player->userId)).size());
    }

    Ref<Song> song;
    int startCoins = 0;
};
IN_BOTH_LANGUAGES(StudioAlone);

TEST_P(StudioAlone, TheBackKeyAndTheBackgroundLeaveTheResultsGoingAndTheTickPaysOnce) {
    recordAlone();
    const std::string before = salesShown();
    ASSERT_NE(before, "");
    // Back asks whether to leave the house, and declining must return to the same results. The
    // trip to the background then follows on the same screen.
    pressBack();
    answerAlert(AlertId::quitHouse, declineButton);
    goToBackground();
    comeToForeground();
    closeNewsAndPopUps();
    ASSERT_TRUE(house().isOpen(ScreenId::songResult));
    EXPECT_NE(salesShown(), before) << "the sales go on from where they were";
    // The recording and the results share one screen id, so an open screen alone would not tell
    // them apart. The missing recording title shows that the song was not started over.
    EXPECT_FALSE(showsKey("SongRecording_Title"));

    waitUntil([] { return hasButton("shop_icon_tick.png"); });
    closeNewsAndPopUps();
    const int coins = core().player->coins;
    tap("shop_icon_tick.png");
    EXPECT_EQ(core().player->coins, coins + song->sales * 4 / 1000);
    settle();
    EXPECT_EQ(songsOnServer(), 1);
    EXPECT_EQ(coinsOnServer(), core().player->coins);
}

TEST_P(StudioAlone, TheRecordingGoesOnBeneathAPopUp) {
    startRecordingAlone();
    ASSERT_NE(shownStartingWith(text("SongRecording_Instrument") + " 1:"), "");
    // Opened while the first instrument is being recorded. Had the pop-up stopped the recording,
    // the instrument's line would still be there five seconds later instead of a band member's.
    house().showPosterIncomeHUDWithFame(1);
    wait(5);
    tap("Generic_Continue");
    wait(0.2);
    EXPECT_NE(shownStartingWith(text("SongRecording_BandMember")), "") << describeScreen();
    EXPECT_TRUE(showsKey("SongRecording_Title"));
}

TEST_P(StudioAlone, AConnectionThatFailsOnceDuringTheRecordingIsToldAndLosesNothing) {
    recordAlone();
    // Set once the results are on show, so it is the storing of the song that fails. The second
    // failure, further down, hits the saving of the reward.
    host.failNext("addSong.php");
    waitUntil([this] { return !host.alerts.empty(); });
    answerAlert(AlertId::resync);
    waitUntil([] { return hasButton("shop_icon_tick.png"); });
    closeNewsAndPopUps();
    const int coins = core().player->coins;
    host.failNext("updatePlayer.php");
    tap("shop_icon_tick.png");
    answerAlert(AlertId::resync);
    closeNewsAndPopUps();
    const int paid = core().player->coins;
    // At least the song's pay, since other rewards may come in through the pop-ups just closed.
    // The exact check follows after the new login, against the amount seen here.
    EXPECT_GE(paid, coins + song->sales * 4 / 1000);
    logInAgain();
    // One song, although the request to add it had to be made again.
    EXPECT_EQ(songsOnServer(), 1);
    EXPECT_EQ(core().player->coins, paid);
}

TEST_P(StudioAlone, LoggingOutMidwayStoresTheSongAndPaysItOnce) {
    recordAlone();
    pressBack();
    answerAlert(AlertId::quitHouse, confirmButton);
    logInAgain();
    EXPECT_EQ(songsOnServer(), 1);
    // The tick was not tapped, yet the pay must be there. The range tells one payment from two:
    // with 100,000 sales the star gains at least 400 and less than 800, which leaves room for
    // small rewards from elsewhere.
    EXPECT_GE(coinsOnServer(), startCoins + song->sales * 4 / 1000);
    EXPECT_LT(coinsOnServer(), startCoins + song->sales * 8 / 1000) << "paid once";
    EXPECT_FALSE(house().isInStudio());
}

TEST_P(StudioAlone, TheDockSaysWhatIsMissingAndASecondSongOnTheSameDayCostsADollar) {
    enterHouse();
    core().increaseFamePoints(core().fameLevelAt(9).fame);
    closeNewsAndPopUps();
    // The refusals come one after another, each cleared by the step after it: no instrument owned,
    // too few for a band, no song named, and no instrument chosen for the song.
    tap("Menu_Dock_Studio");
    answerAlert(AlertId::studioNoInstruments);
    ownInstruments(1);
    logInAgain();

    tap("Menu_Dock_Studio");
    tap("Menu_Studio_Band");
    answerAlert(AlertId::bandNoInstruments);
    tap("Menu_Studio_Record");
    answerAlert(AlertId::recordSong);
    nameTheSong();
    tap("shop_icon_tick.png");
    tap("Menu_Studio_Record");
    answerAlert(AlertId::bandMismatch);

    int dollars = 0;
    // The first round goes on with the song named above; the second starts again from the dock.
    for (const bool secondSong : {false, true}) {
        if (secondSong) {
            // Read between the two songs, so the final comparison covers the cost of the second
            // alone.
            dollars = core().player->dollars;
            tap("Menu_Dock_Studio");
            nameTheSong();
            tap("shop_icon_tick.png");
        }
        chooseTheGuitar();
        tap("Menu_Studio_Record");
        if (secondSong) {
            EXPECT_THAT(
                answerAlert(AlertId::studioRequest, confirmButton).message,
                testing::HasSubstr(AppCoreLayer::durationSecsToString(AppCoreLayer::secondsPerDay - 20)));
            wait(0.5);
        }
        ASSERT_TRUE(house().isOpen(ScreenId::songResult));
        waitUntil([] { return hasButton("shop_icon_tick.png"); });
        closeNewsAndPopUps();
        tap("shop_icon_tick.png");
        closeNewsAndPopUps();
    }
    EXPECT_EQ(core().player->dollars, dollars - 1);
    EXPECT_EQ(songsOnServer(), 2);
}

} // namespace
} // namespace vantor::test
