// The way to a backstage game and back again, which the journeys of all four games share.
#pragma once

#include "hud/home/bonus_reel.h"
#include "support/game_test.h"

namespace vantor::test {

using server::BackstageGame;

/// A journey reads: answerCall, walkToTheGame, tap("MiniGame_Play"), its own play, finishTheShow.
class BackstageTest : public GameTest {
protected:
    struct Wealth {
        int fame = 0;
        int coins = 0;
        int dollars = 0;

        bool operator==(const Wealth&) const = default;
        Wealth operator+(Wealth more) const {
            return {fame + more.fame, coins + more.coins, dollars + more.dollars};
        }
        friend void PrintTo(Wealth wealth, std::ostream* out) {
            *out << wealth.fame << " fame, " << wealth.coins << " coins, " << wealth.dollars << " dollars";
        }
    };

    /// Quick enough for the bonus reel, and too slow for it.
    static constexpr double promptly = 30;
    static constexpr double late = 120;
    /// No show takes a star from here to the next level.
    static constexpr int settledFame = 350;

    using GameTest::GameTest;

    /// The server alerts the star, which is made unless there is one, and the player starts the game so many
    /// seconds later. The return pop-up is up.
    void answerCall(BackstageGame game, double secondsLate = late);
    /// From the return pop-up, by the arrow, to the game's instructions.
    void walkToTheGame();
    /// From the end pop-up to the star's house by all the steps below; the server must hold the reward.
    void finishTheShow();

    /// Both presses fall into one frame, and the second must do nothing.
    void pressTwice(const std::string& name);
    /// Checks the figures of the end pop-up and collects them. The reel or the summary is up.
    void collectReward();
    /// Returns the symbol on the centre line.
    BonusResult stopReel();
    /// Stops the reel and collects from it. The summary is up.
    BonusResult playReel();
    /// Checks the summary's figures, and follows the star over the stage and home.
    void goOnStage();

    Wealth wealthOnServer();

    std::string starId;
    /// What the star had when the call came, and what the game and the reel owe it.
    Wealth before;
    Wealth reward;
    Wealth bonus;
};

class BilingualBackstageTest : public BackstageTest, public testing::WithParamInterface<Language> {
protected:
    BilingualBackstageTest() : BackstageTest(GetParam()) {}
};

} // namespace vantor::test
