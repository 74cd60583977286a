// What a script or an operator's call works on: the database inside its transaction, at one moment.
#pragma once

#include "server/support/database.h"

#include <random>

namespace vantor::server {

class UnsavedSessions;

using StarId = std::int64_t;
/// A duration, or a time counted from 1970.
using Seconds = std::int64_t;

inline constexpr Seconds minute = 60;
inline constexpr Seconds hour = 60 * minute;
inline constexpr Seconds day = 24 * hour;

struct World {
    Database& db;
    Seconds now;
    std::mt19937& random;
    UnsavedSessions& unsavedSessions;
    /// The disk has refused this moment's writes once: leave out those that can wait, and answer without them
    /// where the reply allows.
    bool writesRefused = false;

    /// A random time that lies between two durations from now.
    Seconds sometimeIn(Seconds soonest, Seconds latest) const {
        return now + soonest + static_cast<Seconds>(random()) % (latest - soonest + 1);
    }
};

} // namespace vantor::server
