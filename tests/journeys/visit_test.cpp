// In a friend's house: looking around, the jam, the superjam, and the way home.
#include "engine/sound_engine.h"
#include "hud/home/jam_hud_layer.h"
#include "minigames/jam/beat_sprite.h"
#include "support/friends_test.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Starts in Melody's house. The coins noted on arrival are the base for what the server should
// hold later, and the beats are filled in by startSuperjam, which must run before tapBeat.
class Visit : public BilingualFriendsTest {
protected:
    void visitMelody() {
        enterHouse({.coins = 100});
        // Read back from the player, so the sums below rest on the actual amount.
        coins = core().player->coins;
        openFriends();
        visit("Melody");
    }

    /// Taps one of the player's four beats as soon as it is this far past the marker.
    void tapBeat(int beat, float offset) {
        // The first four beats are not the player's, so beats 0 to 3 are entries 4 to 7, and beat
        // -1 is the last one before the player's turn.
        const BeatSprite* sprite = beats.at(4 + beat);
        const auto centre = [sprite] { return screenBox(*sprite).centre(); };
        // The beats travel to the right past the marker at x = 240. An offset of -1 taps just
        // before it, 8 a little after it.
        waitUntil([&] { return centre().x >= 240 + offset; });
        touch(centre());
    }

    void startSuperjam() {
        tap("Menu_Visit_Superjam");
        tap("JamGame_StartButton");
        // Collected once the game has started, as the beats are found by searching the scene.
        beats = beatsUnder(*core().houseScene);
    }

    // Goes down the tree and joins the finds in the order of the children, which is the order
    // tapBeat counts in. It does not look beneath a beat.
    static std::vector<const BeatSprite*> beatsUnder(const Node& node) {
        if (const auto* beat = dynamic_cast<const BeatSprite*>(&node))
            return {beat};
        std::vector<const BeatSprite*> found;
        for (const Node* child : node.children())
            std::ranges::copy(beatsUnder(*child), std::back_inserter(found));
        return found;
    }

    /// The rows of the results panel.
    std::vector<std::string> results() {
        waitUntil([] { return hasButton("JamGame_CollectButton"); });
        const auto texts = textsOnScreen();
        // The rows lie between the title and the last text on the screen, and both of these are
        // left out. The title must be on show.
        const auto title = std::ranges::find(texts, text("JamGame_Results"));
        return {title + 1, texts.end() - 1};
    }

    int coinsOnServer() { return askServer("getPlayer.php")[0]["coins"].integer(); }

    int coins = 0;
    std::vector<const BeatSprite*> beats;
};
IN_BOTH_LANGUAGES(Visit);

TEST_P(Visit, AJamPaysOnceADay) {
    visitMelody();
    picture("visit");
    EXPECT_TRUE(shows(core().fameLevelName(house().visitedPlayer->fameLevel)));
    tap("hud_icon_jam.png");
    // The first jam is also an objective, whose pop-up comes first and pays on its own.
    while (house().objectiveCompletedHUD)
        tap("Generic_Continue");
    ASSERT_TRUE(house().jamHUD);
    picture("jam-reward");
    pressBack();
    EXPECT_TRUE(host.alerts.empty()) << "no question to leave the house";
    EXPECT_TRUE(house().jamHUD->parent()) << "the reward is put out of use, and stays on the screen";
    EXPECT_FALSE(house().jamHUD->isActive());
    waitUntil([this] { return house().jamHUD->isActive(); }, 10);
    // Read again after the objective's pay, so the 20 coins checked next are the jam's alone.
    coins = core().player->coins;
    tap("Generic_Continue");
    EXPECT_EQ(coinsOnServer(), coins + 20);
    closeNewsAndPopUps();

    // Cleared so that a single sound from the used-up buttons would show. The count of requests
    // must stay at 1 for the same reason.
    effectsPlayed.clear();
    tap("hud_icon_jam_2.png");
    tap("hud_icon_super_jam_2.png");
    EXPECT_THAT(effectsPlayed, IsEmpty());
    EXPECT_EQ(timesAsked("startJam.php"), 1);

    // Back on the same day the jam is still used up; a day later it is offered again.
    for (const bool nextDay : {false, true}) {
        tap("Menu_Visit_Exit");
        skipTime(nextDay ? AppCoreLayer::secondsPerDay : 0);
        visit("Melody");
        EXPECT_EQ(hasButton("hud_icon_jam.png"), nextDay);
    }
}

TEST_P(Visit, TheSuperjamJudgesEachBeatOnce) {
    visitMelody();
    startSuperjam();
    EXPECT_EQ(SoundEngine::sharedEngine().backgroundMusic(), "");
    effectsPlayed.clear();
    // Beat -1 is not the player's and is not judged. Beat 0 is hit at -1, a perfect 10, and the
    // second tap at 8 changes nothing. Beat 1 at 7 is a good hit for 8, beat 2 is left out, and
    // beat 3 is tapped 25 too early.
    tapBeat(-1, 0);
    tapBeat(0, -1);
    tapBeat(0, 8);
    wait(0.25);
    picture("jam-game");
    tapBeat(1, 7);
    tapBeat(3, -25);
    // Right on the marker, but this beat has already been missed, so the tap cannot mend it.
    tapBeat(3, 0);
    EXPECT_THAT(effectsPlayed, ElementsAre("jam_beat_two_bars_100bpm_80kbps.mp3", "snare_100.aiff",
                                           "snare_50.aiff", "swoosh.aiff"));

    // One row for each of the four beats, in order: 10 + 8 + 0 + 0 = 18, the same sum that the
    // server must add to the coins.
    EXPECT_THAT(results(), ElementsAre(text("JamGame_PerfectHit"), "10", text("JamGame_GoodHit"), "8",
                                       text("JamGame_Miss"), "0", text("JamGame_Miss"), "0",
                                       text("JamGame_Total"), "18"));
    picture("jam-results");
    tap("JamGame_CollectButton");
    EXPECT_EQ(coinsOnServer(), coins + 18);
    EXPECT_EQ(timesAsked("startJam.php"), 1);
    EXPECT_TRUE(hasButton("hud_icon_super_jam_2.png"));
    EXPECT_NE(SoundEngine::sharedEngine().backgroundMusic(), "");
}

TEST_P(Visit, LeavingTheSuperjamCostsNothingButSittingItOutUsesUpTheJam) {
    visitMelody();
    tap("Menu_Visit_Superjam");
    EXPECT_TRUE(shows(format("Vuri %s 40 ", text("JamGame_Instructions2"))));
    picture("jam-start");
    tap("JamGame_ExitButton");
    // Leaving before the start sends no request, so the jam can still be played afterwards.
    EXPECT_EQ(timesAsked("startJam.php"), 0);

    startSuperjam();
    goToBackground();
    comeToForeground();
    closeNewsAndPopUps(); // the server welcomes a star that comes back
    // A place where the dock lies under the running game; a tap let through would end the visit.
    tapAt({47, 38});
    ASSERT_TRUE(house().isVisiting()) << "the dock under the game must not answer";
    EXPECT_THAT(results(), Contains(text("JamGame_Miss")).Times(4));
    tap("JamGame_CollectButton");
    // Four misses earn nothing, yet the jam counts as used, as the friends' list shows below.
    EXPECT_EQ(coinsOnServer(), coins);
    tap("Menu_Visit_Exit");
    EXPECT_TRUE(showsKey("Friends_CanJamIn")) << "also in the list that was loaded again meanwhile";
}

using Town = FriendsTest;

TEST_F(Town, EveryResidentIsAtHomeAndTheOwnHouseComesBackAsItWas) {
    enterHouse();
    ownInstruments(2);
    askServer("acceptAllFriends.php", format(R"([{"user_id":"%s"}])", core().friends[1]->userId));
    befriendResidents({"HAZEL", "ROXY", "DEX", "MILES", "JUNO", "AURELIA"});
    logInAgain();
    // View, tile and look are all copied before the first visit, because the visits replace what
    // the map and the avatar show.
    const auto home = wholeScreen();
    const Tile standing = house().getAvatarTile();
    const AvatarLook ownLook = house().tileMapLayer->avatar->look();

    openFriends();
    // Emptied after the list is open, so that what is counted below comes from the visits alone.
    host.requests.clear();
    for (const std::string& name : friendNames()) {
        visit(name);
        // Both references belong to the current visit, so they are taken anew for each resident
        // and not used after the exit.
        const Player& resident = *house().visitedPlayer;
        const AvatarAnimSprite& avatar = *house().tileMapLayer->avatar;
        picture("home-of-" + name);
        EXPECT_EQ(avatar.look(), AvatarLook::of(resident)) << name;
        EXPECT_EQ(house().houseSize(), resident.houseSize) << name;
        EXPECT_TRUE(hasButton("hud_icon_super_jam.png")) << name;

        const Tile first = avatar.tileCoord;
        // The resident must take a step on its own within 60 seconds, and the new tile must still
        // lie inside the house.
        waitUntil([&] { return avatar.tileCoord != first; }, 60);
        EXPECT_TRUE(house().isTileCoordInsideHouse(avatar.tileCoord)) << name;
        tap("Menu_Visit_Exit");
        EXPECT_TRUE(shows(name)) << "the list opens where it was left";
    }
    // Eight visits, one request each and no others: the list does not have to be loaded again
    // between them.
    EXPECT_EQ(host.scripts(), std::vector<std::string>(8, "getRoomItems.php"));

    tap("shop_icon_cross.png");
    wait(6);
    EXPECT_EQ(house().getAvatarTile(), standing);
    EXPECT_EQ(house().tileMapLayer->avatar->look(), ownLook);
    EXPECT_EQ(wholeScreen(), home);
}

TEST_F(Town, AVisitBeginsAtTheTapAndIsUndoneWhenGivenUpBeforeTheHouseComes) {
    enterHouse();
    const auto home = wholeScreen();
    const AvatarLook ownLook = house().tileMapLayer->avatar->look();
    openFriends();
    // Holds back the server's answers, which makes the moment between the tap and the arrival of
    // the house last long enough to look at.
    host.holdAnswers = true;
    host.calls.clear();
    visit(friendNames().at(0));
    EXPECT_TRUE(house().isVisiting());
    // The friend's avatar is up and the own furniture is gone before an answer has come.
    EXPECT_EQ(house().tileMapLayer->avatar->look(), AvatarLook::of(*house().visitedPlayer));
    EXPECT_TRUE(house().isLowerItemBlankAtTileCoord({7, 5})) << "the own box is gone";
    EXPECT_THAT(host.calls, Contains("begin VISIT"));

    pressBack();
    // Lets the held answer in after the visit was given up. It must be dropped, or the friend's
    // house would open over the own one.
    host.holdAnswers = false;
    settle();
    EXPECT_FALSE(house().isVisiting());
    EXPECT_THAT(host.calls, Contains("end VISIT"));
    EXPECT_FALSE(house().visitMenuHUD) << "the house that came later is not shown";
    EXPECT_EQ(house().tileMapLayer->avatar->look(), ownLook);
    wait(3);
    EXPECT_EQ(wholeScreen(), home);
}

} // namespace
} // namespace vantor::test
