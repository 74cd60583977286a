/*
 * Simulates short-lived pictures thrown out by a node, as one burst or a steady spray. A factory
 * picks a preset, the constructor schedules update, and each update emits what is owed, moves and
 * ages the particles and drops the expired ones; draw then turns the survivors into quads.
 * Stopping ends only the emission, since update stays scheduled.
 */
#include "engine/particles.h"

#include "engine/draw_list.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace vantor {
namespace {

struct Range {
    float least;
    float most;

    /// Effects have their own numbers, so that they never disturb the game's.
    float pick() const {
        // One generator serves all ranges. It starts from its default seed, so each run draws the
        // same sequence.
        static std::minstd_rand numbers;
        return std::uniform_real_distribution(least, most)(numbers);
    }
};

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

} // namespace

struct ParticleSystem::Preset {
    bool isBurst;
    Range speed; ///< in any direction
    float lift;  ///< added upwards
    float gravity;
    Range life;
    Range size; ///< the width in points, whatever the picture's
    Range spin; ///< radians per second
};

Ref<ParticleSystem> ParticleSystem::coinBurst(int count, const std::string& picture) {
    // Static because the system keeps a reference to its preset, not a copy.
    static constexpr Preset coins{.isBurst = true,
                                  .speed = {50, 260},
                                  .lift = 110,
                                  .gravity = 520,
                                  .life = {0.45f, 0.9f},
                                  .size = {6, 13},
                                  .spin = {-9, 9}};
    return new ParticleSystem(coins, count, picture);
}

Ref<ParticleSystem> ParticleSystem::sparks(int count, const std::string& picture) {
    static constexpr Preset spray{.isBurst = false,
                                  .speed = {25, 80},
                                  .lift = 20,
                                  .gravity = 140,
                                  .life = {0.25f, 0.5f},
                                  .size = {7, 15},
                                  .spin = {-6, 6}};
    return new ParticleSystem(spray, count, picture);
}

ParticleSystem::ParticleSystem(const Preset& preset, int count, const std::string& picture)
    : preset_(preset), count_(count), texture_(TextureCache::sharedTextureCache().addImage(picture)) {
    resetSystem();
}

void ParticleSystem::stopSystem() {
    emitting_ = false;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    owed_ = 0;
    emitting_ = true;
    schedule(&ParticleSystem::update);
}

void ParticleSystem::update(float seconds) {
    if (emitting_) {
        // A burst owes its whole count at once. A spray owes count / shortest life per second: 20
        // sparks with a least life of 0.25 make 80 a second, or about 1.33 in a frame of 1/60 s.
        // One is emitted and the remaining 0.33 is carried over.
        owed_ += static_cast<float>(count_) * (preset_.isBurst ? 1 : seconds / preset_.life.least);
        for (; owed_ >= 1; --owed_)
            emit();
        emitting_ = !preset_.isBurst;
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= preset_.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // This comes last because removal ends the node's steps. A spray stays in place even when it
    // has no particles.
    if (preset_.isBurst && particles_.empty())
        removeFromParent();
}

void ParticleSystem::emit() {
    // At the limit the particle is skipped but still counts as paid, so no backlog builds up while
    // the air is full.
    if (std::ssize(particles_) >= count_)
        return;
    const float angle = Range{0, fullTurn}.pick();
    const Point velocity =
        Point(std::cos(angle), std::sin(angle)) * preset_.speed.pick() + Point(0, preset_.lift);
    particles_.push_back(
        {position(), velocity, preset_.size.pick(), preset_.spin.pick(), preset_.life.pick()});
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld, float depth) {
    if (!texture_)
        return;
    constexpr float fadingShare = 0.4f;
    const Size size = texture_->size();
    for (const Particle& particle : particles_) {
        const float scale = particle.size / size.width;
        const float cosine = std::cos(particle.spin * particle.age) * scale;
        const float sine = std::sin(particle.spin * particle.age) * scale;
        // Particles live in the parent's space, so the emitter's position is taken off before
        // toWorld is applied.
        const Point at = particle.position - position();
        // Full strength until 60% of the life has passed, then a linear fade: at 80% it is 0.2 /
        // 0.4 = 0.5.
        const float strength = std::min((1 - particle.age / particle.life) / fadingShare, 1.0f);
        list.add(toWorld * Transform{cosine, sine, -sine, cosine, at.x, at.y},
                 {-size.width / 2, -size.height / 2, size.width, size.height},
                 {0, 0, size.width, size.height},
                 {texture_, colour(), static_cast<int>(strength * static_cast<float>(opacity())), depth});
    }
}

} // namespace vantor
