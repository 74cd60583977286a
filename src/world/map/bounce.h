// The hop with which things on the map ask to be tapped.
#pragma once

#include "engine/action.h"

namespace vantor {

/// It names its end points, so it cannot drift however it is interrupted.
inline Action bounce(Point rest, Point hop) {
    return act::sequence(act::moveTo(0.2f, rest + hop), act::easeBounceOut(act::moveTo(0.8f, rest)),
                         act::delay(0.6f));
}

} // namespace vantor
