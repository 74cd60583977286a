// Particle effects. They emit from the moment they enter the running scene.
#pragma once

#include "engine/node.h"

namespace vantor {

class ParticleSystem : public Node {
public:
    /// One burst, after which the node removes itself.
    static Ref<ParticleSystem> coinBurst(int count, const std::string& picture);
    /// A steady spray.
    static Ref<ParticleSystem> sparks(int count, const std::string& picture);

    /// Emits no more; what is in the air flies on.
    void stopSystem();
    void resetSystem();
};

} // namespace vantor
