// The four backstage games.
#pragma once

#include "core/delegates.h"

namespace vantor {

/// A new game, showing its instructions.
Ref<Scene> makeMinigame(SceneId id);

} // namespace vantor
