// One step of the ladder of fame.
#pragma once

#include "engine/object.h"
#include "engine/object_dictionary.h"

namespace vantor {

/// The levels, as the player counts them from 1, at which the studio and the phone open.
inline constexpr int studioLevel = 6;
inline constexpr int phoneLevel = 7;

class FameLevelItem : public EngineObject {
public:
    bool initWithDictionary(const ObjectDictionary& entry);

    /// Given on reaching the level.
    int dollars = 0;
    /// The points at which the level begins.
    int fame = 0;
    /// The longest practice allowed, in minutes.
    int maxTime = 0;
    int mingame_base = 0;
    EngineString name;
    EngineString name_fr;
    int poster_multiplier = 0;
    /// Coins for each day in a row with a login.
    int royalty = 0;
};

} // namespace vantor
