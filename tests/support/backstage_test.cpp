/*
 * These steps carry a star from the server's alert through a backstage game and home again.
 * answerCall works out what the game owes and notes the star's wealth, stopReel adds what the reel
 * owes, and finishTheShow compares the sum with the server. They share before, reward and bonus,
 * so answerCall has to come first.
 */
#include "support/backstage_test.h"

#include "engine/texture.h"
#include "engine/touch_dispatcher.h"

#include <map>
#include <set>

namespace vantor::test {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The limits are exclusive: 30 seconds give 10, 90 give 5 and 900 give 1.
int multiplierAfter(double seconds) {
    return seconds < 90 ? 10 : seconds < 300 ? 5 : seconds < 900 ? 2 : 1;
}

// The blank picture is a symbol too, so a line with no picture on it throws instead of passing for
// none.
BonusResult symbolOnCentreLine() {
    using enum BonusResult;
    for (const auto& [picture, symbol] : {std::pair{"spin_none.png", none},
                                          {"spin_cash.png", cash},
                                          {"spin_coin.png", coins},
                                          {"spin_multi.png", multiplied}}) {
        for (const Sprite* sprite : spritesShowing(picture)) {
            if (std::abs(screenBox(*sprite).centre().y - 160) < 0.1f)
                return symbol;
        }
    }
    throw std::runtime_error("the reel stopped between two symbols");
}

/// Its sheets and backdrops.
const std::vector<std::string>& picturesOnlyShownBy(SceneId game) {
    // fan.png belongs to two games, so these lists are told apart from the house's pictures, not
    // from each other. A scene that is no game makes at() throw.
    static const std::map<SceneId, std::vector<std::string>> pictures{
        {SceneId::crowdPleaser, {"fan.png", "fan_background.png", "fan_stage.png"}},
        {SceneId::ampFixer, {"amp_cells.png", "amp_background.png"}},
        {SceneId::paperToss, {"paper_background.png", "inst_paper.png"}},
        {SceneId::paparazzi, {"pap_reporters.png", "fan.png", "pap_background_small.png"}},
    };
    return pictures.at(game);
}

std::set<std::string> cachedPictures() {
    std::set<std::string> names;
    for (const Texture* picture : TextureCache::sharedTextureCache().allTextures())
        names.insert(picture->name());
    return names;
}

} // namespace

BackstageTest::Wealth BackstageTest::wealthOnServer() {
    const Json stars = askServer("getPlayer.php");
    return {stars[0]["fame"].integer(), stars[0]["coins"].integer(), stars[0]["dollars"].integer()};
}

void BackstageTest::answerCall(BackstageGame game, double secondsLate) {
    if (starId.empty())
        starId = addSavedStar({.fame = settledFame, .coins = 100, .dollars = 2});
    ASSERT_TRUE(host.server->sendAlert(starId, game));
    // The clock moves before the launch, so the login already sees the delay.
    host.now += secondsLate;
    launch();
    logIn(StarSetup().name);
    closeNewsAndPopUps();

    const int multiplier = multiplierAfter(secondsLate);
    const int fame = multiplier * core().fameLevelAt(core().player->fameLevel).mingame_base;
    // Read after the login, so that anything the login changed counts as before and not as reward.
    before = wealthOnServer();
    // Halves are dropped: a call 120 seconds late has multiplier 5, and with a base of 3 that is
    // 15 fame and 7 coins.
    reward = {.fame = fame, .coins = fame / 2};
    bonus = {};
    EXPECT_TRUE(shows(format("%s%d!", text("Backstage_ResponseTooltip_Two"), multiplier)))
        << describeScreen();
}

void BackstageTest::walkToTheGame() {
    tap("Generic_Continue");
    tap("backstage_arrow.png");
    EXPECT_TRUE(showsKey("MiniGame_Instruction_Title")) << describeScreen();
}

void BackstageTest::pressTwice(const std::string& name) {
    // The point is taken once, so the second press lands on the same spot even if the first has
    // removed the button.
    const Point point = screenBox(*buttonsNamed(name).at(0)).centre();
    TouchDispatcher::sharedDispatcher().touchBegan({0, point});
    TouchDispatcher::sharedDispatcher().touchEnded({0, point});
    tapAt(point);
}

void BackstageTest::collectReward() {
    waitUntil([] { return hasButton("News_CollectButton"); });
    EXPECT_THAT(textsOnScreen(), IsSupersetOf({std::to_string(reward.fame), std::to_string(reward.coins)}));
    // Fetched before the press, because collecting changes the current scene to the house.
    const std::vector<std::string>& own = picturesOnlyShownBy(core().currentScene);
    // Without this check, the one after the press would also pass for pictures that were never
    // loaded.
    EXPECT_THAT(cachedPictures(), IsSupersetOf(own));
    pressTwice("News_CollectButton");
    EXPECT_EQ(core().currentScene, SceneId::house);
    EXPECT_THAT(cachedPictures(), Not(Contains(AnyOfArray(own))));
}

BonusResult BackstageTest::stopReel() {
    wait(2);
    tap("MiniGame_Bonus_Stop");
    waitUntil([] { return hasButton("MiniGame_Bonus"); }, 4);
    wait(0.25);

    const BonusResult result = symbolOnCentreLine();
    switch (result) {
    case BonusResult::cash: bonus = {.dollars = 1}; break;
    case BonusResult::coins: bonus = {.coins = 1000}; break;
    // The reward is paid once more: 15 fame and 7 coins become 30 and 14 in all.
    case BonusResult::multiplied: bonus = reward; break;
    case BonusResult::none: break;
    }
    return result;
}

BonusResult BackstageTest::playReel() {
    const BonusResult result = stopReel();
    pressTwice("MiniGame_Bonus");
    return result;
}

void BackstageTest::goOnStage() {
    const Wealth earned = reward + bonus;
    EXPECT_THAT(textsOnScreen(),
                IsSupersetOf<std::string>({text("Backstage_Summary_Text_One"), std::to_string(earned.fame),
                                           std::to_string(earned.dollars), std::to_string(earned.coins)}));
    tap("Generic_Continue");
    waitUntil([] { return !house().isBackstage(); });
    settle();
}

void BackstageTest::finishTheShow() {
    collectReward();
    // The same 90 seconds that give the multiplier 10 also open the reel, and a slower star must
    // not see it.
    const bool cameQuickly = core().player->returnTime < 90;
    EXPECT_EQ(showsKey("Backstage_Bonus_Title"), cameQuickly);
    if (cameQuickly)
        playReel();
    goOnStage();
    // This holds for whichever symbol the reel stopped on, and a reward collected twice would
    // break it.
    EXPECT_EQ(wealthOnServer(), before + reward + bonus);

    logInAgain();
    EXPECT_FALSE(house().isBackstage());
}

} // namespace vantor::test
