#include "minigames/minigames.h"

namespace vantor {

Ref<Scene> makeMinigame(SceneId id) {
    switch (id) {
    default: return nullptr;
    }
}

} // namespace vantor
