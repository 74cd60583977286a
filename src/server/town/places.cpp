/*
 * Makes up the places around a position without storing anything. The position is rounded to a
 * grid cell, the cell seeds a random generator, and each kind in the table then draws a name, a
 * change count and some posters from it. The same cell therefore gives the same places each time,
 * as long as the tables, the residents' order and the order of the draws stay as they are.
 */
#include "server/town/places.h"

#include "server/town/residents.h"

#include <array>
#include <cmath>

namespace vantor::server {
namespace {

// A cell is 0.01 degrees each way, about 1.1 km north to south and narrower east to west away from
// the equator.
constexpr double neighbourhoodsPerDegree = 100;
/// The game shows one star of popularity for each so many changes, up to five.
constexpr int changesPerStar = 28;

struct PlaceKind {
    bool isOutdoors;
    int stars;
    std::array<const char*, 6> names;
};

// A neighbourhood has one place of each kind. The game's title bar has room for 19 characters.
constexpr std::array<PlaceKind, 6> kinds{{
    {false,
     2,
     {"The Humming Kettle", "Cafe Crescendo", "Two Sugars", "The Sleepy Spoon", "Biscuit & Bean",
      "Cafe Encore"}},
    {true,
     1,
     {"Linnet Park", "Old Bandstand Green", "Kite Hill", "Willowmere Gardens", "Duckpond Common",
      "Firefly Meadow"}},
    {false,
     3,
     {"B-Side Records", "Needle & Groove", "The Vinyl Attic", "Second Spin", "Plectrum Corner",
      "Wax Lyrical"}},
    {true,
     3,
     {"Lantern Market", "Clocktower Square", "Marigold Pier", "Tramline Plaza", "Buskers' Bridge",
      "Harbour Steps"}},
    {false,
     4,
     {"The Velvet Cellar", "Club Neon Moth", "The Tin Trumpet", "Midnight Laundry", "The Echo Room",
      "Club Afterglow"}},
    {false,
     5,
     {"Starfall Arena", "The Grand Aurora", "Comet Concert Hall", "The Gilded Dome", "Skylark Stadium",
      "Meridian Ballroom"}},
}};

/// The standard fixes this generator's output, but not that of its distributions.
int below(std::mt19937& random, std::size_t limit) {
    // Gives 0 to limit - 1. The limit must not be zero.
    return static_cast<int>(random() % limit);
}

// Hangs one to three posters by consecutive residents, wrapping at the end of the list. The count
// runs down, so ages fall: 9 to 11 days, then 6 to 8, then 3 to 5. The ranges don't overlap, which
// keeps the oldest first.
std::vector<Place::Poster> residentsPosters(std::mt19937& random) {
    const std::vector<Resident>& everyone = residents();
    std::vector<Place::Poster> posters;
    std::size_t next = below(random, everyone.size());
    for (int left = 1 + below(random, 3); left > 0; --left) {
        const Seconds age = (3 * left + below(random, 3)) * day;
        posters.push_back({everyone[next++ % everyone.size()].id, 1 + below(random, posterDesigns), age});
    }
    return posters;
}

} // namespace

// Latitude 10.004 and longitude 20.006 give row 10000 and column 20001, so the ids run from
// 10000-20001-0 to 10000-20001-5.
std::vector<Place> placesNear(double latitude, double longitude) {
    const auto row = static_cast<int>(std::lround((latitude + 90) * neighbourhoodsPerDegree));
    const auto column = static_cast<int>(std::lround((longitude + 180) * neighbourhoodsPerDegree));
    const std::string neighbourhood = std::to_string(row) + "-" + std::to_string(column) + "-";
    std::seed_seq seed{row, column};
    std::mt19937 random(seed);

    std::vector<Place> places;
    places.reserve(kinds.size());
    // The index in the id is the kind's position in the table, so reordering kinds changes what an
    // id means. Three stars give a change count of 57 to 70.
    for (const PlaceKind& kind : kinds)
        places.push_back(
            {.id = neighbourhood + std::to_string(places.size()),
             .name = kind.names[below(random, kind.names.size())],
             .isOutdoors = kind.isOutdoors,
             .changeCount = (kind.stars - 1) * changesPerStar + 1 + below(random, changesPerStar / 2),
             .posters = residentsPosters(random)});
    return places;
}

} // namespace vantor::server
