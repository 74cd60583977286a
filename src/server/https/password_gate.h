// Whose password is hashed, and how soon. A hash takes tens of milliseconds of a processor, so crowds that
// guess passwords or make stars from many addresses wait behind the players, and get only so many.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vantor::server {

class PasswordGate {
public:
    using Clock = std::chrono::steady_clock;
    /// The password workers take what waits in an earlier line first.
    enum class Line : std::size_t { known, ordinary, suspect };
    static constexpr std::size_t lines = 3;

    /// Five wrong passwords for one star from one address within a quarter of an hour, and it is answered
    /// `Failure` for that star without a hash until the first of them is that old. The game sends the
    /// password that it drew itself, so a player never meets this.
    static constexpr int wrongBeforePause = 5;
    static constexpr std::chrono::minutes pause{15};
    /// Logins from an address that has guessed wrong, or for a star that has been guessed at, by anyone
    /// who has not logged in to it from there before: a few hashes a second for all of them together.
    static constexpr double suspectHashesPerSecond = 4;
    static constexpr double suspectHashesAtOnce = 8;
    /// A login remembered for its address and star, so that its next one goes first: for a month, and for
    /// so many.
    static constexpr std::chrono::hours knownFor{30 * 24};
    static constexpr std::size_t mostKnown = 65'536;
    /// More than a household makes, and few enough that a crowd from one address spends little.
    static constexpr std::size_t newStarsPerMinuteFromOne = 10;
    /// For the whole server: two a second is 172,800 a day, more than any player base of a shared server
    /// meets, and costs the password workers at most a few seconds a minute.
    static constexpr std::size_t newStarsPerMinute = 120;

    enum class Outcome { loggedIn, wrongPassword, neither };

    /// The line of a login from the address, or nothing: then it is answered `Failure` without a hash. While
    /// one login for a star from where it has not logged in before waits in the ordinary line, the next such
    /// is a suspect: a crowd that starts together is not told apart by its results yet.
    std::optional<Line> login(const std::string& address, std::int64_t star, Clock::time_point now);
    /// What a login that was given a line came to.
    void answered(const std::string& address, std::int64_t star, Line line, Outcome outcome,
                  Clock::time_point now);
    /// The line of a new star, which is counted, or nothing.
    std::optional<Line> newStar(const std::string& address, Clock::time_point now);

private:
    using Pair = std::pair<std::string, std::int64_t>;
    using Times = std::deque<Clock::time_point>;

    /// Forgets what is too old to count, once a minute, so that crowds leave nothing behind.
    void prune(Clock::time_point now);

    std::map<Pair, Times> wrong_;
    std::map<std::string, Clock::time_point> lastWrongFrom_;
    std::map<std::int64_t, Clock::time_point> lastWrongFor_;
    std::map<Pair, Clock::time_point> known_;
    std::map<std::int64_t, int> ordinaryWaitingFor_;
    double suspectHashes_ = suspectHashesAtOnce;
    Clock::time_point suspectHashesCounted_;
    std::map<std::string, Times> newStarsFrom_;
    Times newStars_;
    Clock::time_point pruned_;
};

} // namespace vantor::server
