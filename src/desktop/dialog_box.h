// The frame that the host's dialogs and notifications stand on.
#pragma once

#include "engine/build.h"

namespace vantor::desktop {

inline constexpr Colour titleGold{255, 194, 60};

/// At least 48 points each way, anchored at its centre. Its corners keep their shape at any size.
Build<Node> dialogBox(Size size);

} // namespace vantor::desktop
