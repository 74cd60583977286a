// A number that can sit in an ObjectArray.
#pragma once

#include "engine/object.h"

namespace vantor {

class NumberObject : public EngineObject {
public:
    explicit NumberObject(double number = 0) : value(number) {}

    double value;
};

} // namespace vantor
