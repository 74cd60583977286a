// A recycling bin on show: two pictures, between which the rubbish falls.
#pragma once

#include "engine/sprite.h"
#include "minigames/paper_toss/bin.h"

namespace vantor {

class GameTarget {
public:
    /// `top` is the middle of the bin's top edge.
    GameTarget(BinId id, const char* name, Point top, float scale);

    void doRattleAnimation() const;

    Ref<Sprite> back;
    Ref<Sprite> front;
    Bin bin;
};

} // namespace vantor
