// Backstage, from the server's alert to the stage, with each of the four games.
#include "support/backstage_test.h"

#include "engine/sound_engine.h"
#include "foundation/platform/random.h"
#include "minigames/amp_fixer/amp_cell.h"
#include "minigames/amp_levels.h"
#include "minigames/paparazzi/paparazzi_interaction.h"
#include "minigames/paparazzi/paparazzi_task.h"
#include "minigames/paper_toss/game_ball.h"
#include "minigames/paper_toss/toss.h"
#include "world/map/tile_map_layer.h"

#include <set>

namespace vantor::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

const std::string& music() {
    return SoundEngine::sharedEngine().backgroundMusic();
}

// Looks the cell up by its own index, not by its place in the list. The index must belong to a
// cell on show, as the search result is used without a check. The list holds pointers, so the
// reference stays good after the list is gone.
const AmpCell& ampCell(int index) {
    const std::vector<AmpCell*> cells = visible<AmpCell>();
    return **std::ranges::find(cells, index, &AmpCell::cellIndex);
}

/// Makes the amp fixer deal this level next.
void rigLevel(int level) {
    // Tries seeds from 1 upwards until the first draw after seeding gives the level. That trial
    // uses the draw up, so the same seed is set once more and the next draw repeats it. Any other
    // draw before the game deals would spoil this, which is why callers rig the level right before
    // they open the game.
    std::uint32_t seed = 0;
    do
        fixRandom(++seed);
    while (strongRandomBelow(AmpBoard::levelCount) != level);
    fixRandom(seed);
}

void turnIntoPlace(GameDriver& game, std::span<const CableStep> cable) {
    // A piece that already fits gets no tap, so the same cable can be passed again after part of
    // it has been turned. Three taps are the most a piece can need: the fourth would bring it back
    // to where it began.
    for (const CableStep& step : cable) {
        for (int turns = 0; turns < 3 && !step.isMadeBy(ampCell(step.cell).piece()); ++turns)
            game.tapAt(ampCell(step.cell).position());
    }
}

/// The rubbish that lies ready to be thrown, if any.
const GameBall* itemAtHome() {
    const std::vector<GameBall*> items = visible<GameBall>();
    // A null covers both an empty screen and an item that is still in flight, since only an exact
    // match with the home position counts as ready. The test for an empty list comes first and
    // guards items[0].
    return items.empty() || items[0]->position() != Toss::home ? nullptr : items[0];
}

/// A flick this far to the side lands in the middle of the bin.
float sidewaysInto(BinId bin) {
    switch (bin) {
    case BinId::green: return -57;
    case BinId::blue: return -10;
    default: return 29;
    }
}

int goalsShown() {
    for (const std::string& shown : textsOnScreen()) {
        int goals = 0;
        if (std::sscanf(shown.c_str(), "%d/10", &goals) == 1)
            return goals;
    }
    // Throws where no text begins with a number, so that a missing score is not mistaken for a
    // score of zero.
    throw std::runtime_error("no score on the screen");
}

/// The question that the reporter has on show.
const char* answerToBubble() {
    // Pairs each bubble with the picture of the button that answers it, and it is the button's
    // picture that is returned. The result is null while none of the three bubbles is up, so
    // callers check it before they look for a button.
    for (const auto& [bubble, answer] : {std::pair{"pap_comp_bubble.png", "pap_comp_icon.png"},
                                         {"pap_neg_bubble.png", "pap_neg_icon.png"},
                                         {"pap_joke_bubble.png", "pap_joke_icon.png"}}) {
        if (showsPicture(bubble))
            return answer;
    }
    return nullptr;
}

bool isInterviewing() {
    return !visible<PaparazziInteraction>().empty();
}

/// The play button of every game but the amp fixer is silent.
void expectClicks(const std::vector<std::string>& effects, const std::function<void()>& press, int clicks) {
    // Only the difference counts, so clicks from earlier steps do not matter. The list comes by
    // reference, which lets the second count see what the press has added.
    const auto before = std::ranges::count(effects, "click.mp3");
    press();
    EXPECT_EQ(std::ranges::count(effects, "click.mp3") - before, clicks);
}

// Adds the steps of the amp fixer to either fixture, the one that runs in both languages or the
// plain one. Because the base is a template parameter, its members are found only through this->.
template <class Base>
class WithTheAmp : public Base {
protected:
    void openAmp(int level) {
        this->tap("Generic_Continue");
        // Rigged between the two taps, so that the deal is the next draw after the seed is set.
        rigLevel(level);
        this->tap("backstage_arrow.png");
    }

    /// From the return pop-up to the end pop-up.
    void fixAmp() {
        openAmp(0);
        this->tap("MiniGame_Play");
        turnIntoPlace(*this, cableOf(ampSolutions[0]));
        this->waitUntil([] { return hasButton("News_CollectButton"); });
    }
};

using BackstageJourney = WithTheAmp<BilingualBackstageTest>;
IN_BOTH_LANGUAGES(BackstageJourney);

TEST_P(BackstageJourney, CrowdPleaser) {
    answerCall(BackstageGame::crowdPleaser, promptly);
    EXPECT_TRUE(showsPicture("timer_1.png"));
    picture("backstage-return");
    tap("Generic_Continue");
    picture("backstage");
    tap("backstage_arrow.png");
    picture("minigame-instructions");
    EXPECT_EQ(music(), "crowd_backstage_96kbps.mp3");

    expectClicks(
        effectsPlayed, [this] { touch(screenBox(*buttonsNamed("MiniGame_Play").at(0)).centre()); }, 0);
    const double start = host.now;
    int gifts = 0;
    while (!hasButton("News_CollectButton")) {
        // The game lasts 60 seconds; the limit of 61 ends the test if the end pop-up does not
        // come, where the loop would otherwise run on.
        ASSERT_LT(host.now - start, 61);
        if (buttons().empty()) {
            frame();
            continue;
        }
        ASSERT_EQ(buttons().size(), 2) << "the two halves of one fan";
        wait(0.25);
        // Time may have run out during the wait, and the buttons would then be those of the end
        // pop-up and not of a fan.
        if (hasButton("News_CollectButton"))
            break;
        if (++gifts == 20)
            picture("crowd-pleaser");
        // Odd and even gifts go to different halves of the fan, so both halves are shown to take a
        // touch.
        const Point fan = screenBox(*buttons().at(gifts % 2)).centre();
        touch(fan);
        // This second touch must throw nothing, which the count of swooshes against gifts confirms
        // after the game.
        touch(fan); // while the gift is in the air
        wait(0.3);
    }
    EXPECT_NEAR(host.now - start, 60, 0.6);
    EXPECT_TRUE(shows("00:00"));
    // With 59 or 60 gifts at 40 points each the score is 2360 or 2400, which is what the pattern
    // 2[34].. below lets through.
    EXPECT_GE(gifts, 59);
    EXPECT_EQ(std::ranges::count(effectsPlayed, "swoosh.aiff"), gifts);
    // One gift a second is worth 40 points.
    EXPECT_THAT(textsOnScreen(),
                Contains(testing::ContainsRegex(text("CrowdPleaser_WinText_Two") + " 2[34].. ")));
    picture("minigame-end");

    collectReward();
    // Only the reward has been paid at this point; the bonus is included in the check made after
    // the star has gone on stage.
    EXPECT_EQ(wealthOnServer(), before + reward);
    stopReel();
    picture("bonus-reel");
    tap("MiniGame_Bonus");
    wait(3);
    picture("backstage-summary");
    goOnStage();
    EXPECT_EQ(wealthOnServer(), before + reward + bonus);
    EXPECT_EQ(music(), "theme_loop_stereo_64kbps.mp3");
    EXPECT_TRUE(house().tileMapLayer->isActive());
}

TEST_P(BackstageJourney, AmpFixerOnEveryLevel) {
    for (int level = 0; level < AmpBoard::levelCount; ++level) {
        SCOPED_TRACE(level);
        answerCall(BackstageGame::ampFixer, level < 2 ? 300 : 900);
        openAmp(level);
        expectClicks(
            effectsPlayed, [this] { tap("MiniGame_Play"); }, 1);

        const std::vector<CableStep> cable = cableOf(ampSolutions[level]);
        turnIntoPlace(*this, std::span(cable).first(8));
        wait(2.7);
        if (level == 0)
            picture("amp-fixer");
        // The whole cable is passed again after the pause, and the steps among the first eight
        // that are already made take no further taps.
        turnIntoPlace(*this, cable);
        waitUntil([] { return showsPicture("amp_light.png"); });
        if (level == 0)
            picture("amp-fixer-lit");
        finishTheShow();
    }
}

TEST_P(BackstageJourney, PaperTossIntoEveryBin) {
    answerCall(BackstageGame::paperToss);
    walkToTheGame();
    picture("paper-toss-instructions");
    EXPECT_EQ(music(), "menu_v1_loop_stereo_96kbps.mp3");
    expectClicks(
        effectsPlayed, [this] { tap("MiniGame_Play"); }, 0);

    // Waiting for an item alone would fail after the last goal, when the end pop-up opens and no
    // new item need appear.
    const auto isResting = [] { return itemAtHome() || hasButton("News_CollectButton"); };
    std::set<BinId> scoredIn;
    bool missed = false;
    for (int throws = 0; !hasButton("News_CollectButton"); ++throws) {
        // Ten goals and the one deliberate miss make eleven throws, so 20 is a generous limit that
        // stops an endless game.
        ASSERT_LT(throws, 20);
        waitUntil(isResting);
        if (!itemAtHome())
            break;
        const Rubbish& item = itemAtHome()->kind();
        // Once, something that is not a bottle goes into the bottles' bin.
        const bool intoWrongBin = !missed && item.bin != BinId::blue;
        const BinId aim = intoWrongBin ? BinId::blue : item.bin;
        // Read before the throw, as the score afterwards is compared with it: unchanged for the
        // wrong bin, one higher for the right one.
        const int goals = goalsShown();
        drag(Toss::home, Toss::home + Point{sidewaysInto(aim), 100});
        if (throws == 3) {
            wait(0.5);
            picture("paper-toss");
        }
        waitUntil(isResting, 5);

        if (intoWrongBin) {
            missed = true;
            EXPECT_EQ(goalsShown(), goals);
            EXPECT_THAT(effectsPlayed, Contains(item.missSound));
        } else {
            EXPECT_EQ(goalsShown(), goals + 1) << item.picture;
            scoredIn.insert(aim);
        }
    }
    EXPECT_EQ(goalsShown(), Toss::goalsToWin);
    // Bins are noted only on the scoring branch, so three entries mean that each bin has taken an
    // item that belongs in it.
    EXPECT_EQ(scoredIn.size(), 3);
    EXPECT_TRUE(showsKey("PaperToss_WinText"));
    finishTheShow();
}

TEST_P(BackstageJourney, PaparazziFiveInterviews) {
    answerCall(BackstageGame::paparazzi, promptly);
    walkToTheGame();
    picture("paparazzi-instructions");
    EXPECT_EQ(music(), "pap_panic_remix.mp3");
    expectClicks(
        effectsPlayed, [this] { tap("MiniGame_Play"); }, 0);
    const double start = host.now;
    const std::string call = core().player->name + "!";

    // Taps the reporters who call the star, and walks along the carpet between tries.
    const auto findACaller = [&] {
        for (int look = 0; look < 200; ++look) {
            // The check for an interview is repeated for each label, because the first touch may
            // open one and the labels left in the list must then be let alone.
            for (const Label* name : visible<Label>()) {
                if (name->text() == call && isOnScreen(*name) && !isInterviewing())
                    touch({screenBox(*name).centre().x, 150});
            }
            if (isInterviewing())
                return;
            // Looks 0 to 7 drag 120 to the left, 8 to 15 to the right, and so on, which sweeps to
            // and fro along the carpet instead of stopping at one end.
            const float way = look / 8 % 2 == 0 ? -120 : 120;
            drag({240, 150}, {240 + way, 150});
            wait(0.3);
        }
        // FAIL returns from the function it stands in, so it leaves only this lambda, and the
        // lambda has to return void for it to compile.
        FAIL() << "nobody calls " << call;
    };

    for (int interview = 0; interview < 5; ++interview) {
        SCOPED_TRACE(interview);
        if (interview == 0)
            picture("paparazzi");
        findACaller();
        // The wait is the loop's own step and so runs after continue as well; without it, time
        // would stand still while no answer is on show and the loop would not end.
        for (int answers = 0; isInterviewing(); wait(4.0 / 60)) {
            const char* answer = answerToBubble();
            if (!answer || !hasButton(answer))
                continue;
            touch(screenBox(*buttonsNamed(answer).at(0)).centre());
            if (++answers == 40 && interview == 0)
                picture("interview");
        }
        EXPECT_TRUE(showsKey("Paparazzi_Finished"));
        // The card of the star's evening, which is out of sight after the last interview.
        const std::vector<Label*> labels = visible<Label>();
        // The cards of earlier interviews are still among the labels, so the count goes up by one
        // each time.
        EXPECT_EQ(std::ranges::count(labels, text("Paparazzi_Award_One"), &Label::text), interview + 1);
    }
    waitUntil([] { return hasButton("News_CollectButton"); }, 1);
    // A thousand for each interview that cost the star less than ten minutes, less a point for each minute
    // and for each second of play.
    const int seconds = static_cast<int>(host.now - start);
    const std::string line = text("Paparazzi_WinText_Three") + " ";
    const std::vector<std::string> texts = textsOnScreen();
    const auto shown =
        std::ranges::find_if(texts, [&](const std::string& each) { return each.starts_with(line); });
    ASSERT_NE(shown, texts.end()) << describeScreen();
    // stoi stops at the first character that is not a digit, so a mark after the number does no
    // harm.
    const int score = std::stoi(shown->substr(line.size()));
    EXPECT_LE(score, 5000 - seconds);
    // Each of the five interviews may cost up to ten points for its minutes, and one more point
    // allows for the rounding of the seconds. After 90 seconds of play the score must lie between
    // 4859 and 4910.
    EXPECT_GE(score, 5000 - seconds - 5 * 10 - 1);
    finishTheShow();
}

using Backstage = WithTheAmp<BackstageTest>;

TEST_F(Backstage, CablesTurnOnlyDuringPlayAndOneAtATime) {
    answerCall(BackstageGame::ampFixer);
    openAmp(0);
    // Tells whether a touch had an effect by comparing the rotation steps of the piece before and
    // after it.
    const auto turnsByTouching = [this](int cell) {
        const int steps = ampCell(cell).piece().rotationSteps;
        touch(ampCell(cell).position());
        return ampCell(cell).piece().rotationSteps != steps;
    };
    EXPECT_FALSE(turnsByTouching(4));
    tap("MiniGame_Play");
    EXPECT_TRUE(turnsByTouching(4));
    // Cell 4 has only just been touched and is still turning, so cell 3 does not respond; the wait
    // that follows lets the turn finish.
    EXPECT_FALSE(turnsByTouching(3));
    wait(5);

    turnIntoPlace(*this, cableOf(ampSolutions[0]));
    // The cable is complete by now, and pieces no longer turn even though the end pop-up has not
    // been waited for.
    EXPECT_FALSE(turnsByTouching(24));
    // Read as soon as the cable is complete. Eight seconds later the winning text must still name
    // this time, which shows that the clock stopped with the last turn.
    const std::string clock = textsOnScreen().at(0);
    wait(8);
    EXPECT_NE(clock, "00:00");
    EXPECT_TRUE(shows(format("%s %s!", text("Amp_Fixer_Win"), clock))) << describeScreen();
}

TEST_F(Backstage, EverySymbolOfTheReelPaysOnceHoweverFastThePlayerCollects) {
    std::set<BonusResult> seen;
    // Each round uses a new star and ends as soon as the four results have been seen; 30 rounds
    // are the limit if one of them does not turn up.
    for (int show = 0; show < 30 && seen.size() < 4; ++show) {
        starId = addSavedStar({.fame = settledFame});
        answerCall(BackstageGame::ampFixer, promptly);
        fixAmp();
        // Pressing twice here and on the bonus button must not pay twice: the wealth checked below
        // holds one reward and one bonus.
        pressTwice("News_CollectButton");
        tap("MiniGame_Bonus_Stop");
        EXPECT_TRUE(hasButton("MiniGame_Bonus_Stop")) << "too early to stop";

        // Stopping a tenth of a second later in each round catches the reel at different places,
        // which is how the different symbols come up.
        wait(0.1 * show);
        seen.insert(stopReel());
        pressTwice("MiniGame_Bonus");
        EXPECT_EQ(wealthOnServer(), before + reward + bonus);
        core().removeLoginAtIndex(0);
    }
    EXPECT_EQ(seen.size(), 4);
}

TEST_F(Backstage, TheSummaryShowsWhatWasPaidWhenTheRewardBringsANewLevel) {
    // Starting one point of fame lower than settledFame lets the reward bring a new level, as the
    // pop-up asserted below shows.
    starId = addSavedStar({.fame = settledFame - 1});
    answerCall(BackstageGame::ampFixer, promptly);
    fixAmp();
    collectReward();
    ASSERT_TRUE(house().fameLevelPopUp);
    closeNewsAndPopUps();
    playReel();
    goOnStage();
    // Computed after the show, when the player already has the new level, because the dollars are
    // those of the level reached. They come on top of the reward and the bonus.
    const Wealth levelUp{.dollars = core().fameLevelAt(core().player->fameLevel).dollars};
    EXPECT_EQ(wealthOnServer(), before + reward + bonus + levelUp);
}

TEST_F(Backstage, TheReelIsSilentUnderALevelUpAndHeardAgainOnceItHasGone) {
    const auto clicksIn = [this](double seconds) {
        // The reel makes click.aiff, a different sound from the click.mp3 of the buttons, so taps
        // do not disturb this count.
        const auto before = std::ranges::count(effectsPlayed, "click.aiff");
        wait(seconds);
        return std::ranges::count(effectsPlayed, "click.aiff") - before;
    };
    starId = addSavedStar({.fame = settledFame - 1});
    answerCall(BackstageGame::ampFixer, promptly);
    fixAmp();
    collectReward();
    // Waits for the reel's title to make sure that the reel is there, since silence would prove
    // nothing without it.
    waitUntil([] { return showsKey("Backstage_Bonus_Title"); });
    ASSERT_TRUE(house().fameLevelPopUp);
    EXPECT_EQ(clicksIn(3), 0) << "the reel turns unseen under the level-up";
    closeNewsAndPopUps();
    EXPECT_GT(clicksIn(1), 0);
    playReel();
    goOnStage();
}

TEST_F(Backstage, BackPutsALevelUpOverTheReelAsideAndEnterTakesItAsContinue) {
    for (const bool back : {true, false}) {
        starId = addSavedStar({.fame = settledFame - 1});
        answerCall(BackstageGame::ampFixer, promptly);
        fixAmp();
        collectReward();
        ASSERT_TRUE(showsPicture("level_background.png"));
        back ? pressBack() : pressEnter();
        EXPECT_FALSE(showsPicture("level_background.png")) << back;
        EXPECT_EQ(static_cast<bool>(house().fameLevelPopUp), back) << "pending, or closed";
        wait(6);
        EXPECT_EQ(showsPicture("level_background.png"), back) << "a pending one comes back";
        // Only the pop-up put aside with Back needs this tap. After it both rounds have no
        // level-up pending and go on in the same way.
        if (back)
            tap("Generic_Continue");
        EXPECT_FALSE(house().fameLevelPopUp);
        playReel();
        goOnStage();
        const Wealth levelUp{.dollars = core().fameLevelAt(core().player->fameLevel).dollars};
        EXPECT_EQ(wealthOnServer(), before + reward + bonus + levelUp) << back;
        core().removeLoginAtIndex(0);
    }
}

TEST_F(Backstage, PopUpsKeepThePlayerFromTheRoomAndTheExitForfeitsTheReward) {
    answerCall(BackstageGame::ampFixer);
    // The two pictures are tapped by position while the pop-up lies over them. Neither may answer:
    // no alert appears and the scene stays the house.
    for (const char* picture : {"hud_icon_exit.png", "backstage_arrow.png"})
        tapAt(screenBox(*spritesShowing(picture).at(0)).centre());
    EXPECT_THAT(host.alerts, IsEmpty());
    EXPECT_EQ(core().currentScene, SceneId::house);

    tap("Generic_Continue");
    tap("hud_icon_exit.png");
    answerAlert(AlertId::leaveBackstage, declineButton);
    EXPECT_TRUE(house().isBackstage());
    tap("hud_icon_exit.png");
    answerAlert(AlertId::leaveBackstage, confirmButton);
    EXPECT_EQ(house().mode(), HouseMode::home);
    // Logging in again loads the star afresh, which shows that the exit also holds on the server
    // and is not just a change of the view.
    logInAgain();
    EXPECT_FALSE(house().isBackstage());
    EXPECT_EQ(wealthOnServer(), before);
}

TEST_F(Backstage, SharingNeedsALinkedSession) {
    answerCall(BackstageGame::ampFixer);
    fixAmp();
    // Three states in turn: without a session the button is grey, with a session but no linked id
    // it raises an error, and with both it raises no alert.
    EXPECT_EQ(buttonsNamed("FameLevel_ShareButton").at(0)->colour(), colours::grey);
    host.socialSessionOpen = true;
    tap("FameLevel_ShareButton");
    EXPECT_EQ(answerAlert().title, text("FBNotLoggedIn_Error_Title"));
    core().player->fbId = "7";
    tap("FameLevel_ShareButton");
    EXPECT_THAT(host.alerts, IsEmpty());
}

TEST_F(Backstage, TheCrowdPleasersBoardCountsAGiftThatIsInTheAirWhenTimeRunsOut) {
    answerCall(BackstageGame::crowdPleaser);
    walkToTheGame();
    touch(screenBox(*buttonsNamed("MiniGame_Play").at(0)).centre());
    const double start = host.now;
    const auto jumpingFan = [] { return screenBox(*buttons().at(0)).centre(); };
    // A new fan jumps on each whole second; the second gift goes 70 steps after the first.
    wait(58.6);
    touch(jumpingFan());
    wait(0.4);
    waitUntil([] { return buttons().size() == 2; });
    // Measured from the start of play, not from the last step, so the frames spent waiting for the
    // next fan do not shift this touch past the end of the game.
    wait(59.75 - (host.now - start));
    touch(jumpingFan());
    waitUntil([] { return hasButton("News_CollectButton"); });
    const auto cheers = [this] {
        return std::ranges::count_if(effectsPlayed, [](const std::string& each) {
            return each.find("Positive") != std::string::npos;
        });
    };
    // Counted when the end pop-up opens, while the last gift is still in the air, so its cheer is
    // the one added during the next wait.
    const auto cheered = cheers();
    // The gift lands after the whistle, and the board follows it there.
    wait(0.3);
    EXPECT_EQ(cheers(), cheered + 1);

    const std::string scored = text("CrowdPleaser_WinText_Two") + " ";
    const std::vector<std::string> texts = textsOnScreen();
    const auto line =
        std::ranges::find_if(texts, [&](const std::string& each) { return each.starts_with(scored); });
    ASSERT_NE(line, texts.end()) << describeScreen();
    const int points = std::stoi(line->substr(scored.size()));
    EXPECT_GT(points, 0);
    // The board shows the bare number as a text of its own, and it must agree with the number in
    // the sentence, including the late gift.
    EXPECT_THAT(texts, Contains(std::to_string(points)));
}

/// How soon a player with a mouse finds the fan who jumps and clicks; how often a brisk hand clicks, and how
/// long it takes to move to another button. Five clicks a second, or half a second to move, make no story.
constexpr double mouseReaction = 0.8;
constexpr double mouseClicksPerSecond = 7.5;
constexpr double mouseMove = 0.3;

TEST_F(Backstage, AMousePlayerPleasesTheCrowd) {
    answerCall(BackstageGame::crowdPleaser);
    walkToTheGame();
    tap("MiniGame_Play");
    int gifts = 0;
    while (!hasButton("News_CollectButton")) {
        if (buttons().size() != 2) {
            frame();
            continue;
        }
        wait(mouseReaction);
        if (hasButton("News_CollectButton"))
            break;
        // The middle of what shows of the jumping fan's head, half of which may be off the screen's edge.
        const Rect head = screenBox(*buttons().at(1));
        // Cuts the head to the part on the screen before taking its middle. A head at -20 that is
        // 60 wide runs from 0 to 40, so the touch goes to 20.
        const float left = std::max(head.x, 0.0f);
        const float right = std::min(head.x + head.width, designSize.width);
        const auto thrown = std::ranges::count(effectsPlayed, "swoosh.aiff");
        touch({(left + right) / 2, head.y + head.height / 2});
        EXPECT_EQ(std::ranges::count(effectsPlayed, "swoosh.aiff"), thrown + 1) << head.x;
        ++gifts;
        wait(0.35);
    }
    // A round takes at least 0.8 + 0.35 = 1.15 seconds, so about 52 gifts fit into a minute and 40
    // leaves some room.
    EXPECT_GE(gifts, 40);
    const std::string scored = text("CrowdPleaser_WinText_Two") + " ";
    const std::vector<std::string> texts = textsOnScreen();
    const auto line =
        std::ranges::find_if(texts, [&](const std::string& each) { return each.starts_with(scored); });
    ASSERT_NE(line, texts.end()) << describeScreen();
    EXPECT_GE(std::stoi(line->substr(scored.size())), 500);
    finishTheShow();
}

TEST_F(Backstage, AMousePlayerMakesTheFrontPageWithEveryInterview) {
    answerCall(BackstageGame::paparazzi, promptly);
    walkToTheGame();
    tap("MiniGame_Play");
    const std::string call = core().player->name + "!";
    for (int interview = 0; interview < 5; ++interview) {
        SCOPED_TRACE(interview);
        for (int look = 0; look < 200 && !isInterviewing(); ++look) {
            for (const Label* name : visible<Label>()) {
                if (name->text() == call && isOnScreen(*name) && !isInterviewing())
                    touch({screenBox(*name).centre().x, 150});
            }
            if (!isInterviewing()) {
                drag({240, 150}, {look / 8 % 2 == 0 ? 120.0f : 360.0f, 150});
                wait(0.3);
            }
        }
        // Standing in the test body itself, this ends the whole test if no reporter was found
        // within 200 looks.
        ASSERT_TRUE(isInterviewing());
        // The hand moves to the new answer a moment after the bubble changes.
        for (const char* shown = nullptr; isInterviewing();) {
            const char* answer = answerToBubble();
            // exchange stores the present answer and returns the one before, so every change costs
            // one move of the hand, including the first bubble and a bubble that vanishes.
            // Pointers are compared, not texts, which works because the names come from the same
            // literals each time.
            if (answer != std::exchange(shown, answer)) {
                wait(mouseMove);
                continue;
            }
            if (answer && hasButton(answer))
                touch(screenBox(*buttonsNamed(answer).at(0)).centre());
            // At 7.5 clicks a second this is about 0.13 seconds. It runs whether or not there was
            // a button to touch, so time always moves on.
            wait(1 / mouseClicksPerSecond);
        }
        EXPECT_EQ(std::ranges::count(visible<Label>(), text("Paparazzi_Award_One"), &Label::text),
                  interview + 1);
    }
    waitUntil([] { return hasButton("News_CollectButton"); }, 1);
    EXPECT_FALSE(shows(format("%s 0!", text("Paparazzi_WinText_Three"))));
    finishTheShow();
}

TEST_F(Backstage, TheShowGoesOnAfterATripToTheBackgroundAtEveryStep) {
    // The news that waited for the star comes first on the way back.
    const auto awayAndBack = [this] {
        // The clock jumps by 1000 seconds while the game is away, far longer than any wait in this
        // test.
        goToBackground();
        host.now += 1000;
        comeToForeground();
        closeNewsAndPopUps();
    };
    answerCall(BackstageGame::ampFixer, promptly);
    awayAndBack();
    EXPECT_FALSE(house().tileMapLayer->isActive());
    EXPECT_EQ(music(), "theme_loop_stereo_64kbps.mp3") << "a house coming back plays its theme";
    tap("Generic_Continue");
    awayAndBack();
    rigLevel(0);
    tap("backstage_arrow.png");
    awayAndBack();
    tap("MiniGame_Play");
    goToBackground();
    EXPECT_EQ(music(), "menu_v1_loop_stereo_96kbps.mp3") << "a game's music is left to it";
    comeToForeground();
    closeNewsAndPopUps();
    EXPECT_EQ(music(), "menu_v1_loop_stereo_96kbps.mp3");
    turnIntoPlace(*this, cableOf(ampSolutions[0]));
    awayAndBack();
    waitUntil([] { return hasButton("News_CollectButton"); });
    awayAndBack();

    // Holds back the server's answer to the collected reward, so the trip falls between request
    // and answer. Once released, settle lets the answer take effect before the next trip.
    host.holdAnswers = true;
    collectReward();
    awayAndBack();
    host.holdAnswers = false;
    settle();
    awayAndBack();
    stopReel();
    awayAndBack();
    tap("MiniGame_Bonus");
    awayAndBack();
    tap("Generic_Continue");
    awayAndBack();
    waitUntil([] { return !house().isBackstage(); });
    awayAndBack();
    EXPECT_EQ(house().mode(), HouseMode::home);
    // One reward and one bonus in total, so none of the trips has lost a payment or repeated one.
    EXPECT_EQ(wealthOnServer(), before + reward + bonus);
}

TEST_F(Backstage, ACallThatCameInTheBackgroundOpensOnReturn) {
    starId = enterHouse();
    goToBackground();
    // The alert is sent while the game is in the background and 300 seconds pass before the
    // return. The timer then shows its third picture, where a prompt answer shows the first.
    host.server->sendAlert(starId, BackstageGame::crowdPleaser);
    host.now += 300;
    comeToForeground();
    closeNewsAndPopUps();
    EXPECT_TRUE(showsPicture("timer_3.png"));
    walkToTheGame();
    EXPECT_TRUE(showsKey("CrowdPleaser_Instructions"));
}

} // namespace
} // namespace vantor::test
