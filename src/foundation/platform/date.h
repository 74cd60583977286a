// A point in time or a duration, with its parts as the host's calendar gives them.
#pragma once

#include "engine/engine_string.h"

namespace vantor {

/// A value.
class Date {
public:
    /// Seconds since 1970, without the cost of the calendar parts.
    static double now();
    static Date date();
    static Date dateWithTimeStamp(double timeStamp);
    static Date dateWithInterval(double length);
    static int secondsFromGMT();

    /// The whole seconds between the two, whichever is the earlier.
    Date intervalWith(const Date& other) const;
    EngineString formatHHmm() const;
    EngineString formatDDMMYYYY() const;

    int seconds = 0;
    int minutes = 0;
    int hours = 0;
    int days = 0;
    int weeks = 0;
    int months = 0;
    int years = 0;
    /// Seconds since 1970, or the length of a duration.
    double time = 0;
};

} // namespace vantor
