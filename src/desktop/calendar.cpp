/*
 * Reads the system clock and splits a time into local calendar fields, with week numbers worked
 * out by hand.
 */
#include "desktop/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace vantor::desktop {

double currentTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

CalendarParts calendarParts(double time) {
    constexpr double farthest = 1e13; // times come from the server, and a year must fit an int
    // NaN would pass through clamp, and casting it is undefined. Floor takes -0.5 to -1, the
    // second it lies in.
    const auto seconds =
        static_cast<std::time_t>(std::isnan(time) ? 0 : std::clamp(std::floor(time), -farthest, farthest));
    std::tm local{};
    localtime_r(&seconds, &local);

    const int daysSinceMonday = (local.tm_wday + 6) % 7;
    // If January begins on a Wednesday, the 1st gives (0 - 2 + 6) / 7 + 1 = 1, and Monday the 6th
    // (5 - 0 + 6) / 7 + 1 = 2.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .week = (local.tm_yday - daysSinceMonday + 6) / 7 + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .secondsFromGMT = static_cast<int>(local.tm_gmtoff)};
}

} // namespace vantor::desktop
