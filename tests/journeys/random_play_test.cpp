// A careless player, as a new star and as a rich one. VANTOR_RANDOM_ACTIONS asks for a longer run and
// VANTOR_RANDOM_SEED for other seeds; the run then lists the screens it reached.
#include "support/friends_test.h"
#include "support/random_player.h"

#include <cstdlib>
#include <iostream>

namespace vantor::test {
namespace {

long actionsWanted() {
    const char* wanted = std::getenv("VANTOR_RANDOM_ACTIONS");
    return wanted ? std::atol(wanted) : 300;
}

std::uint32_t seedWanted() {
    const char* wanted = std::getenv("VANTOR_RANDOM_SEED");
    return wanted ? static_cast<std::uint32_t>(std::atol(wanted)) : 1;
}

class RandomPlay : public FriendsTest {
protected:
    /// Plays in stretches. After each it must find its way home, and a new login must show what it left; a
    /// star that is still in its tutorial is not kept on the device, so there the server's record must.
    void playAndCheck(RandomPlayer& player) {
        const long actions = actionsWanted();
        const long stretch = std::clamp(actions / 4, 1L, 5000L);
        for (long done = 0; done < actions; done += stretch) {
            player.play(std::min(stretch, actions - done));
            player.returnToHouse();
            ASSERT_TRUE(player.houseAnswers()) << describeScreen();
            const StarState before = player.finishAndRead();
            if (player.isSaved()) {
                logInAgain();
                player.returnToHouse();
                ASSERT_EQ(player.read(), before);
            } else {
                const Json stored = askServer("getPlayer.php")[0];
                ASSERT_EQ(std::tuple(stored["coins"].integer(), stored["dollars"].integer(),
                                     stored["fame"].integer()),
                          std::tuple(before.coins, before.dollars, before.famePoints));
            }
        }
        if (std::getenv("VANTOR_RANDOM_ACTIONS")) {
            std::cout << player.actionsTaken() << " actions on " << player.screensReached().size()
                      << " screens:\n";
            for (const auto& [screen, count] : player.screensReached())
                std::cout << "  " << screen << ": " << count << '\n';
            std::map<std::string, int> asked;
            for (const std::string& script : host.scripts())
                ++asked[script];
            std::cout << "requests:";
            for (const auto& [script, count] : asked)
                std::cout << ' ' << script << ' ' << count;
            std::cout << '\n';
        }
    }
};

TEST_F(RandomPlay, ANewStarSurvivesACarelessPlayer) {
    launch();
    createStar("Nova");
    RandomPlayer player(*this, seedWanted(), "Nova");
    playAndCheck(player);
}

TEST_F(RandomPlay, ARichStarSurvivesACarelessPlayer) {
    enterHouse({.name = "Midas", .fame = 50000, .coins = 900000, .dollars = 5000, .houseSize = 10});
    befriendResidents({"JUNO", "MILES"});
    ownInstruments(3, 460800); // mastered, so that the studio records
    logInAgain();
    RandomPlayer player(*this, seedWanted() + 1, "Midas", true);
    playAndCheck(player);
}

} // namespace
} // namespace vantor::test
