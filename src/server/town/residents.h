// The stars that live on every server, so that somebody who plays alone has neighbours.
#pragma once

#include "server/rules/look.h"
#include "server/social_network.h"
#include "server/town/floor_plan.h"

namespace vantor::server {

/// Every new star's first friend. The game knows this id, and lists that friend first.
inline constexpr StarId firstFriend = 563;

struct Resident {
    struct Song {
        std::string_view title;
        int genre = 0;
        int theme = 0;
        int sales = 0;
        int chart = 0;
        std::array<StarId, 3> band{};
    };

    StarId id = 0;
    std::string_view name;
    std::string_view friendCode;
    /// Empty for one who is not on the social network.
    SocialProfile social;
    int fame = 0;
    int coins = 0;
    int dollars = 0;
    bool jamsBack = false;
    /// Sends every new star a friend request.
    bool asksFirst = false;
    Look look;
    FloorPlan home;
    /// Oldest first.
    std::vector<Song> songs;
};

const std::vector<Resident>& residents();
const Resident* findResident(StarId id);

} // namespace vantor::server
