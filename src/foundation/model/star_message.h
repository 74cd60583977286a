// A message to another star.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"

namespace vantor {

class StarMessage : public EngineObject {
public:
    EngineString recipientId;
    EngineString title;
    EngineString message;
};

} // namespace vantor
