#include "minigames/minigames.h"

#include "minigames/amp_fixer/amp_fixer_game.h"
#include "minigames/crowd_pleaser/crowd_pleaser_scene.h"

namespace vantor {

Ref<Scene> makeMinigame(SceneId id) {
    switch (id) {
    case SceneId::crowdPleaser: return create<CrowdPleaserScene>();
    case SceneId::ampFixer: return create<AmpFixerGame>();
    default: return nullptr;
    }
}

} // namespace vantor
