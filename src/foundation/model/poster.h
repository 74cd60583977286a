// A poster that hangs at a real place.
#pragma once

#include "foundation/model/player.h"

namespace vantor {

class Poster : public EngineObject {
public:
    /// Sets `timeLeft` to what remains of the current 24 hours since the last collection.
    void updateTimeLeft(double serverNow);
    /// -1 when this poster goes before the other, 1 after, 0 when they tie.
    int postersCompare(const Poster& other) const;

    Ref<Player> owner = make<Player>();
    double timestamp = 0;
    /// Hours, or minutes in the last hour.
    double timeLeft = 0;
    double lastCollected = 0;
    EngineString placeId;
    double fpTime = 0;
    EngineString placeName;
    EngineString ownerUserId;
    /// The rank at its place, from 0.
    int position = 0;
    int addFriend = 0;
    int active = 0;
    int posterId = 0;
    int design = 0;
    int changeCount = 0;
    bool timeLeftInMinutes = false;
};

} // namespace vantor
