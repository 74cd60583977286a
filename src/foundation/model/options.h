// The sound switches.
#pragma once

#include "engine/object.h"

namespace vantor {

class Options : public EngineObject {
public:
    bool musicOn = true;
    bool sfxOn = true;
};

} // namespace vantor
