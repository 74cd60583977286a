// What a backstage minigame pays, and the two lines that announce it.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"

namespace vantor {

class VaroVozovReward : public EngineObject {
public:
    EngineString lineOne;
    EngineString lineTwo;
    int fame = 0;
    int coins = 0;
};

} // namespace vantor
