// Lets one press of the back key through every two seconds.
#pragma once

#include "foundation/platform/date.h"

#include <cmath>

namespace vantor {

class BackKeyGuard {
public:
    bool accepts() {
        const double now = std::floor(Date::now());
        if (std::abs(now - timeOfKeyPress_) < pause)
            return false;
        timeOfKeyPress_ = now;
        return true;
    }
    int timeOfKeyPress() const { return static_cast<int>(timeOfKeyPress_); }

private:
    static constexpr double pause = 2;

    double timeOfKeyPress_ = 0;
};

} // namespace vantor
