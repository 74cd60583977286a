// Places, how popular they are, and what a poster there earns.
#pragma once

#include "foundation/model/poster.h"
#include "foundation/net/json.h"

#include <algorithm>

namespace vantor {

inline constexpr int posterDesigns = 8;
inline constexpr int topPopularity = 5;

/// 1 to 5, by how often the place's posters have changed.
constexpr int posterPopularity(int changeCount) {
    constexpr int changesPerStar = 28;
    return (std::clamp(changeCount, 1, topPopularity * changesPerStar) - 1) / changesPerStar + 1;
}

constexpr int nearestDesign(int design) {
    return std::clamp(design, 1, posterDesigns);
}

struct PosterReward {
    int coins = 0;
    int fame = 0;
    int dailyFame = 0;
};

constexpr PosterReward posterReward(int popularity, int posterMultiplier) {
    constexpr std::array<int, topPopularity> dailyFactors{5, 10, 25, 50, 100};
    return {popularity * 25, popularity * 10, posterMultiplier * dailyFactors[popularity - 1]};
}

/// A place near the player, with the posters that hang there, front one first.
struct PosterPlace {
    static constexpr int columns = 4;

    /// From the place's entries in the places reply. Entries that cannot be read are left out.
    static PosterPlace read(const EngineString& id, const Json& entries);

    EngineString id;
    EngineString name;
    EngineString city = "Unknown";
    int popularity = 1;
    bool amongTrees = false;
    ObjectArray<Poster> posters;
};

} // namespace vantor
