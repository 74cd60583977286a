// The system's clock, and its calendar in the local time zone. Times are seconds since 1970.
#pragma once

namespace vantor::desktop {

/// Months, weeks and days count from 1. Week 1 holds the first of January, and weeks begin on Monday.
struct CalendarParts {
    int year;
    int month;
    int week;
    int day;
    int hour;
    int minute;
    int second;
    int secondsFromGMT;
};

double currentTime();
CalendarParts calendarParts(double time);

} // namespace vantor::desktop
