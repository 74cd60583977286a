// A careless player with a seed: it taps, drags, pinches, types, presses back, answers alerts at random,
// leaves the game in the background for hours, and buys things. It checks nothing by itself; the sanitizers
// and the driver's own failures do, and so do the checks that a test asks for afterwards.
#pragma once

#include "support/game_driver.h"

#include <map>
#include <random>

namespace vantor::test {

/// What a new login must show again: the star's money, fame, look, house and storage, in a fixed order.
struct StarState {
    std::string name;
    int coins = 0;
    int dollars = 0;
    int famePoints = 0;
    int houseSize = 0;
    std::vector<int> look;
    std::vector<std::string> placedItems;
    std::vector<std::string> houseStorage;
    std::vector<std::string> clothes;

    bool operator==(const StarState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const StarState& state);

class RandomPlayer {
public:
    /// One who keeps stars never deletes one from the list.
    RandomPlayer(GameDriver& game, std::uint32_t seed, std::string starName, bool keepsStars = false);
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;
    ~RandomPlayer();

    /// Takes this many actions, each followed by a few frames.
    void play(long actions);
    /// Every request from now on reaches the server, and every reply the game.
    void mendTheNetwork();
    /// From wherever the player stands, after the network is mended, to its own house with nothing open.
    /// Fails if it takes too long.
    void returnToHouse();
    /// Whether the house opens the shop at a tap and closes it at the back key.
    bool houseAnswers();
    /// Answers every alert and lets the queue empty; then what the star has now.
    StarState finishAndRead();
    StarState read() const;
    /// Whether the device keeps the star for the next launch; a new one is kept once the tutorial ends.
    bool isSaved() const;

    /// The name of the star that the player is playing now; it may have made a new one.
    const std::string& starName() const { return starName_; }
    /// How many actions were taken on each screen, as "scene/mode/front screen".
    const std::map<std::string, long>& screensReached() const { return screens_; }
    long actionsTaken() const { return actions_; }

private:
    int below(int bound);
    float between(float low, float high);
    Point anywhere();
    std::string where() const;

    void act();
    void answerAnAlert(bool carefully);
    void tapAButton();
    void tapATile();
    void dropTheNetwork();
    void twoFingers();
    void typeSomething();
    void sleepForHours();
    void completeAPurchase();
    void callBackstage();
    void restartIfQuit();
    void stepHome(int round);
    void makeStar();

    GameDriver& game_;
    std::mt19937 random_;
    std::string starName_;
    bool keepsStars_;
    std::map<std::string, long> screens_;
    long actions_ = 0;
    std::size_t callsSeen_ = 0;
    int starsMade_ = 0;
    int lostReplies_ = 0;
};

} // namespace vantor::test
