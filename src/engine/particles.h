// Particle effects. They emit from the moment they enter the running scene.
#pragma once

#include "engine/node.h"
#include "engine/texture.h"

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

protected:
    void draw(DrawList& list, const Transform& toWorld, float depth) override;

private:
    struct Preset;
    /// In the parent's space, so that a moving emitter leaves a trail.
    struct Particle {
        Point position;
        Point velocity;
        float size;
        float spin;
        float life;
        float age = 0;
    };

    ParticleSystem(const Preset& preset, int count, const std::string& picture);

    void update(float seconds);
    void emit();

    const Preset& preset_;
    int count_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float owed_ = 0;
    bool emitting_ = true;
};

} // namespace vantor
