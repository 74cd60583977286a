// Invented places to hang posters at. They follow from the position alone, so every server has the same.
#pragma once

#include "server/world.h"

namespace vantor::server {

struct Place {
    /// A resident's poster that hung there before any player came.
    struct Poster {
        StarId owner = 0;
        int design = 1;
        Seconds age = 0;
    };

    std::string id;
    std::string name;
    bool isOutdoors = false;
    int changeCount = 0;
    /// Oldest first; never empty.
    std::vector<Poster> posters;
};

inline constexpr int posterDesigns = 8;

/// The places of the neighbourhood, about a kilometre across, that the position lies in.
std::vector<Place> placesNear(double latitude, double longitude);

} // namespace vantor::server
