/*
 * Builds dates and durations from calendar parts that the host works out. A point in time is split
 * by one host call for each part. A duration takes the same path, as if its length were a moment
 * shortly after the start of 1970, and then has the calendar's starting values taken off.
 */
#include "foundation/platform/date.h"

#include "foundation/platform/host_interfaces.h"

#include <cmath>

namespace vantor {

double Date::now() {
    return DateInterface::cross_getDate();
}

Date Date::date() {
    // Reads the clock once and derives the parts from that single value, so they belong to the
    // same moment.
    return dateWithTimeStamp(now());
}

Date Date::dateWithTimeStamp(double timeStamp) {
    return {
        .seconds = DateInterface::cross_getSecondsForDate(timeStamp),
        .minutes = DateInterface::cross_getMinutesForDate(timeStamp),
        .hours = DateInterface::cross_getHoursForDate(timeStamp),
        .days = DateInterface::cross_getDaysForDate(timeStamp),
        .weeks = DateInterface::cross_getWeeksForDate(timeStamp),
        .months = DateInterface::cross_getMonthsForDate(timeStamp),
        .years = DateInterface::cross_getYearsForDate(timeStamp),
        .time = timeStamp,
    };
}

// Days and months count from 1 and years from 1970, so a length of 0 would otherwise read as 1
// January 1970. On a GMT calendar, 2678400 seconds, or 31 days, fall on 1 February 1970, which
// leaves 1 month, 0 days and 0 years. The time field keeps the length itself.
Date Date::dateWithInterval(double length) {
    Date duration = dateWithTimeStamp(length);
    duration.hours -= 1;
    duration.days -= 1;
    duration.weeks -= 1;
    duration.months -= 1;
    duration.years -= 1970;
    return duration;
}

int Date::secondsFromGMT() {
    return DateInterface::cross_secondsFromGMT();
}

Date Date::intervalWith(const Date& other) const {
    // Moments 10.9 and 4.2 are 6.7 apart in either order, which is cut to 6.
    return dateWithInterval(std::trunc(std::abs(time - other.time)));
}

// The hour is padded with a space to two places: five past nine gives " 9:05".
EngineString Date::formatHHmm() const {
    // The minutes keep their leading zero: a clock that read " 9: 5" would be plainly wrong.
    return format("%2d:%02d", hours, minutes);
}

EngineString Date::formatDDMMYYYY() const {
    // 5 March 2012 gives "05-03-2012".
    return format("%02d-%02d-%d", days, months, years);
}

} // namespace vantor
