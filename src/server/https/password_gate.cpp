/*
 * Sorts logins and new stars into lines, or turns them away, by what came of earlier ones. The
 * results that answered records are what login reads next time, by address, by star and by the
 * pair of both. A login put in the ordinary line must be answered once with that same line, or its
 * star stays marked as waiting and later logins from unknown places count as suspect.
 */
#include "server/https/password_gate.h"

#include <algorithm>
#include <vector>

namespace vantor::server {
namespace {

using Clock = PasswordGate::Clock;

/// Drops the times older than the window, and says how many are left.
std::size_t within(std::deque<Clock::time_point>& times, Clock::duration window, Clock::time_point now) {
    // Times are added at the back, so the oldest are in front and the loop can stop at the first
    // young one. One exactly as old as the window is dropped.
    while (!times.empty() && now - times.front() >= window)
        times.pop_front();
    return times.size();
}

bool isRecent(const auto& lastTimes, const auto& key, Clock::duration window, Clock::time_point now) {
    const auto found = lastTimes.find(key);
    return found != lastTimes.end() && now - found->second < window;
}

} // namespace

std::optional<PasswordGate::Line> PasswordGate::login(const std::string& address, std::int64_t star,
                                                      Clock::time_point now) {
    prune(now);
    const Pair pair{address, star};
    // This comes before the look at known pairs, so even an address that has logged in to the star
    // before is paused.
    if (const auto wrong = wrong_.find(pair);
        wrong != wrong_.end() && within(wrong->second, pause, now) >= wrongBeforePause)
        return std::nullopt;
    if (isRecent(known_, pair, knownFor, now))
        return Line::known;
    if (!isRecent(lastWrongFrom_, address, pause, now) && !isRecent(lastWrongFor_, star, pause, now) &&
        !ordinaryWaitingFor_.contains(star)) {
        ++ordinaryWaitingFor_[star];
        return Line::ordinary;
    }
    // The allowance refills with time: with 2 left, half a second adds 2 and makes 4, and a long
    // quiet stops at 8. A fraction below 1 is kept for the next login.
    const double seconds = std::chrono::duration<double>(now - suspectHashesCounted_).count();
    suspectHashes_ = std::min(suspectHashesAtOnce, suspectHashes_ + seconds * suspectHashesPerSecond);
    suspectHashesCounted_ = now;
    if (suspectHashes_ < 1)
        return std::nullopt;
    suspectHashes_ -= 1;
    return Line::suspect;
}

std::optional<PasswordGate::Line> PasswordGate::newStar(const std::string& address, Clock::time_point now) {
    prune(now);
    Times& fromOne = newStarsFrom_[address];
    // Refused attempts are not recorded, so asking again does not prolong the refusal.
    if (within(fromOne, std::chrono::minutes(1), now) >= newStarsPerMinuteFromOne ||
        within(newStars_, std::chrono::minutes(1), now) >= newStarsPerMinute)
        return std::nullopt;
    fromOne.push_back(now);
    newStars_.push_back(now);
    return Line::ordinary;
}

void PasswordGate::answered(const std::string& address, std::int64_t star, Line line, Outcome outcome,
                            Clock::time_point now) {
    // The line is tested before the count goes down, as only ordinary logins were counted. The
    // entry goes at zero because login asks merely whether it exists.
    if (const auto waiting = ordinaryWaitingFor_.find(star);
        line == Line::ordinary && waiting != ordinaryWaitingFor_.end() && --waiting->second == 0)
        ordinaryWaitingFor_.erase(waiting);
    if (outcome == Outcome::loggedIn)
        known_[{address, star}] = now;
    if (outcome != Outcome::wrongPassword)
        return;
    Times& times = wrong_[{address, star}];
    times.push_back(now);
    if (times.size() > wrongBeforePause)
        times.pop_front();
    lastWrongFrom_[address] = now;
    lastWrongFor_[star] = now;
}

void PasswordGate::prune(Clock::time_point now) {
    if (now - pruned_ < std::chrono::minutes(1))
        return;
    pruned_ = now;
    const auto allOlder = [&](const Times& times, Clock::duration window) {
        return times.empty() || now - times.back() >= window;
    };
    std::erase_if(wrong_, [&](const auto& each) { return allOlder(each.second, pause); });
    std::erase_if(lastWrongFrom_, [&](const auto& each) { return now - each.second >= pause; });
    std::erase_if(lastWrongFor_, [&](const auto& each) { return now - each.second >= pause; });
    std::erase_if(newStarsFrom_,
                  [&](const auto& each) { return allOlder(each.second, std::chrono::minutes(1)); });
    std::erase_if(known_, [&](const auto& each) { return now - each.second >= knownFor; });
    if (known_.size() > mostKnown) {
        // The logins longest ago are forgotten first.
        std::vector<Clock::time_point> times;
        times.reserve(known_.size());
        for (const auto& each : known_)
            times.push_back(each.second);
        // With 65,540 known, the cut is at index 4: the four older logins go and 65,536 stay.
        // Logins at the very time of the cut all stay.
        const auto cut = times.begin() + static_cast<std::ptrdiff_t>(known_.size() - mostKnown);
        std::ranges::nth_element(times, cut);
        std::erase_if(known_, [&](const auto& each) { return each.second < *cut; });
    }
}

} // namespace vantor::server
