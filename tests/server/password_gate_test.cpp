#include "server/https/password_gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantor::server::test {
namespace {

using namespace std::chrono_literals;
using Line = PasswordGate::Line;

constexpr std::int64_t owned = 1001;
constexpr std::int64_t other = 1002;

TEST(PasswordGate, AnAddressThatGuessesWrongWaitsBehindThePlayersAndThenIsRefusedWithoutAHash) {
    PasswordGate gate;
    auto now = PasswordGate::Clock::now();
    using enum PasswordGate::Outcome;
    EXPECT_EQ(gate.login("10.0.0.1", owned, now), Line::ordinary);
    EXPECT_EQ(gate.login("10.0.0.9", owned, now), Line::suspect) << "while the first waits";
    gate.answered("10.0.0.1", owned, Line::ordinary, loggedIn, now);
    EXPECT_EQ(gate.login("10.0.0.1", owned, now), Line::known);

    const auto guess = [&] {
        const std::optional<Line> line = gate.login("10.6.6.6", owned, now);
        if (line)
            gate.answered("10.6.6.6", owned, *line, wrongPassword, now);
        now += 1s;
        return line;
    };
    EXPECT_EQ(guess(), Line::ordinary);
    for (int wrong = 2; wrong <= PasswordGate::wrongBeforePause; ++wrong)
        EXPECT_EQ(guess(), Line::suspect) << wrong;
    EXPECT_EQ(guess(), std::nullopt);

    const struct {
        const char* name;
        const char* address;
        std::int64_t star;
        std::optional<Line> line;
    } cases[] = {
        {"the owner, from where he played before", "10.0.0.1", owned, Line::known},
        {"the owner, from elsewhere", "10.0.0.2", owned, Line::suspect},
        {"the guesser, at another star", "10.6.6.6", other, Line::suspect},
        {"someone else, at another star", "10.0.0.3", other, Line::ordinary},
    };
    for (const auto& each : cases)
        EXPECT_EQ(gate.login(each.address, each.star, now), each.line) << each.name;

    // The pause lasts until the first wrong password of the five is a quarter of an hour old.
    now += PasswordGate::pause - 7s;
    EXPECT_EQ(gate.login("10.6.6.6", owned, now), std::nullopt);
    now += 1s;
    EXPECT_EQ(gate.login("10.6.6.6", owned, now), Line::suspect);
    now += PasswordGate::pause;
    EXPECT_EQ(gate.login("10.6.6.6", owned, now), Line::ordinary);
    EXPECT_EQ(gate.login("10.0.0.1", owned, now), Line::known);
}

TEST(PasswordGate, SuspectsFromEveryAddressTogetherHaveOnlyAFewHashesASecond) {
    PasswordGate gate;
    auto now = PasswordGate::Clock::now();
    gate.answered("10.6.6.6", owned, Line::ordinary, PasswordGate::Outcome::wrongPassword, now);
    const auto suspects = [&](int addresses) {
        int hashed = 0;
        for (int address = 0; address < addresses; ++address)
            hashed += gate.login("10.7.0." + std::to_string(address), owned, now) ? 1 : 0;
        return hashed;
    };
    EXPECT_EQ(suspects(100), PasswordGate::suspectHashesAtOnce);
    now += 10s;
    EXPECT_EQ(suspects(100), PasswordGate::suspectHashesAtOnce);
    now += 1s;
    EXPECT_EQ(suspects(100), PasswordGate::suspectHashesPerSecond);
}

TEST(PasswordGate, NewStarsAreBoundedForEachAddressAndForTheWhole) {
    PasswordGate gate;
    auto now = PasswordGate::Clock::now();
    const auto newStars = [&](const std::string& address, std::size_t asked) {
        std::size_t made = 0;
        for (std::size_t ask = 0; ask < asked; ++ask)
            made += gate.newStar(address, now) ? 1 : 0;
        return made;
    };
    EXPECT_EQ(newStars("10.0.0.1", 15), PasswordGate::newStarsPerMinuteFromOne);
    std::size_t made = PasswordGate::newStarsPerMinuteFromOne;
    for (int address = 0; address < 50; ++address)
        made += newStars("10.8.0." + std::to_string(address), 15);
    EXPECT_EQ(made, PasswordGate::newStarsPerMinute);
    now += 59s;
    EXPECT_EQ(newStars("10.9.0.1", 1), 0U);
    now += 1s;
    EXPECT_EQ(newStars("10.0.0.1", 15), PasswordGate::newStarsPerMinuteFromOne);
}

} // namespace
} // namespace vantor::server::test
