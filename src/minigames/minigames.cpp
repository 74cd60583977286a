/*
 * Creates the game that belongs to a scene id.
 */
#include "minigames/minigames.h"

#include "minigames/amp_fixer/amp_fixer_game.h"
#include "minigames/crowd_pleaser/crowd_pleaser_scene.h"
#include "minigames/paparazzi/paparazzi_scene.h"
#include "minigames/paper_toss/paper_toss_scene.h"

namespace vantor {

Ref<Scene> makeMinigame(SceneId id) {
    switch (id) {
    case SceneId::crowdPleaser: return create<CrowdPleaserScene>();
    case SceneId::ampFixer: return create<AmpFixerGame>();
    case SceneId::paperToss: return create<PaperTossScene>();
    case SceneId::paparazzi: return create<PaparazziScene>();
    // Callers must expect null for an id that is not a backstage game, whereas layoutOf falls back
    // to the paparazzi layout.
    default: return nullptr;
    }
}

} // namespace vantor
