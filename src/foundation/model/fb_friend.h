// A contact on the social network.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"

namespace vantor {

class FBFriend : public EngineObject {
public:
    EngineString name;
    EngineString uid;
};

} // namespace vantor
