#include "server/town/residents.h"

#include <algorithm>

namespace vantor::server {
namespace {

Home plainHome() {
    Home home;
    for (int along = firstTile; along < firstTile + home.size; ++along) {
        for (int across = firstTile; across < firstTile + home.size; ++across)
            home.items.push_back({{along, across, Level::floor}, 2, Layer::floors});
        home.items.push_back({{wallTile, along, Level::lower}, 2, Layer::walls, 1});
        home.items.push_back({{along, wallTile, Level::lower}, 2, Layer::walls, 0});
    }
    for (int instrument = 1; instrument <= 3; ++instrument)
        home.items.push_back({{2 * instrument + 1, 3, Level::lower}, instrument, Layer::instruments});
    return home;
}

} // namespace

const std::vector<Resident>& residents() {
    static const std::vector<Resident> all{
        {563,
         "Melody",
         "MELODY",
         {},
         5000,
         900,
         9,
         true,
         false,
         firstLook(false),
         plainHome(),
         {{"Open Door", 0, 0, 90000, 88}}},
        {564,
         "Roxy",
         "ROXY",
         {"700101", "Roxanne Vale"},
         5000,
         900,
         9,
         true,
         false,
         firstLook(false),
         plainHome(),
         {}},
        {565,
         "Miles",
         "MILES",
         {"700102", "Miles Okafor"},
         5000,
         900,
         9,
         false,
         false,
         firstLook(true),
         plainHome(),
         {}},
        {566, "Juno", "JUNO", {}, 5000, 900, 9, true, false, firstLook(false), plainHome(), {}},
        {567, "Ziggy", "ZIGGY", {}, 100, 900, 9, true, true, firstLook(true), plainHome(), {}},
    };
    return all;
}

const Resident* findResident(StarId id) {
    const auto found = std::ranges::find(residents(), id, &Resident::id);
    return found == residents().end() ? nullptr : &*found;
}

} // namespace vantor::server
