// Says how many of the game's 60 steps a second are due, whatever the display's own rate.
#pragma once

#include <chrono>

namespace vantor::desktop {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FrameClock(Time start) : nextStep_(start) {}

    Time nextStep() const { return nextStep_; }

    /// A slow display is made up for. A stall is not: the game would leap ahead.
    int takeDueSteps(Time now) {
        if (now - nextStep_ > longestDelay)
            nextStep_ = now;
        int steps = 0;
        for (; nextStep_ <= now; nextStep_ += interval)
            ++steps;
        return steps;
    }

private:
    static constexpr std::chrono::nanoseconds interval{16'666'667};
    static constexpr std::chrono::milliseconds longestDelay{250};

    Time nextStep_;
};

} // namespace vantor::desktop
