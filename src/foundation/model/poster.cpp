#include "foundation/model/poster.h"

#include "foundation/model/catalogue.h"
#include "foundation/saturated.h"

#include <tuple>

namespace vantor {

void Poster::updateTimeLeft(double serverNow) {
    const int elapsed = saturated(std::trunc(serverNow) - std::trunc(lastCollected));
    const int hours = elapsed < 0 ? 0 : 24 - elapsed / 3600 % 24;
    timeLeftInMinutes = hours == 1;
    timeLeft = timeLeftInMinutes ? 60 - elapsed / 60 % 60 : hours;
}

int Poster::postersCompare(const Poster& other) const {
    // The first two are crossed over, because there the larger value comes first.
    return threeWay(std::tie(other.active, other.timeLeftInMinutes, timeLeft),
                    std::tie(active, timeLeftInMinutes, other.timeLeft));
}

} // namespace vantor
