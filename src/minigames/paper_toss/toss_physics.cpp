/*
 * Keeps one item that is either at rest outside a Chipmunk space or flying inside it. `launch`
 * puts it in, `accelerate` and `step` drive it, and `recall` takes it out again. The rims stay in
 * the space throughout, and the collision callback reads `rimsSolid_` to let the item bounce or
 * pass.
 */
#include "minigames/paper_toss/toss_physics.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <numbers>
#include <utility>

namespace vantor {
namespace {

constexpr cpCollisionType rimType = 0;
constexpr cpCollisionType itemType = 1;
constexpr float itemMass = 10;
constexpr float itemMoment = 1;

cpVect vectorOf(Point point) {
    return cpv(point.x, point.y);
}

void setSurface(cpShape* shape, cpCollisionType type, double elasticity, double friction) {
    cpShapeSetCollisionType(shape, type);
    cpShapeSetElasticity(shape, elasticity);
    cpShapeSetFriction(shape, friction);
}

} // namespace

TossPhysics::TossPhysics(Point home, float radius)
    : home_(home), space_(cpSpaceNew()), body_(cpBodyNew(itemMass, itemMoment)),
      shape_(cpCircleShapeNew(body_, radius, cpvzero)) {
    setSurface(shape_, itemType, 0.8, 0.5);
    cpCollisionHandler* handler = cpSpaceAddCollisionHandler(space_, rimType, itemType);
    // The space keeps this pointer, so the object must stay at one address, which is why it cannot
    // be copied.
    handler->userData = this;
    // Runs when the item and a rim first touch. Returning false makes Chipmunk ignore that contact
    // until the two part, so a rim that turns solid while the item overlaps it still lets it
    // through.
    handler->beginFunc = [](cpArbiter*, cpSpace*, cpDataPointer data) -> cpBool {
        auto& physics = *static_cast<TossPhysics*>(data);
        physics.struckRim_ = physics.rimsSolid_;
        return physics.rimsSolid_;
    };
    recall();
}

TossPhysics::~TossPhysics() {
    // Freeing a space frees neither the shapes nor the bodies added to it. It goes first, while
    // the shapes that it refers to still exist.
    cpSpaceFree(space_);
    for (cpShape* rim : rims_)
        cpShapeFree(rim);
    cpShapeFree(shape_);
    cpBodyFree(body_);
}

void TossPhysics::addRim(Point origin, const Quad& corners) {
    std::array<cpVect, std::tuple_size_v<Quad>> vertices{};
    std::ranges::transform(corners, vertices.begin(), vectorOf);
    // Chipmunk takes the convex hull of the corners, so their order does not matter. The static
    // body belongs to the space and is not freed here.
    cpShape* rim = cpPolyShapeNew(cpSpaceGetStaticBody(space_), vertices.size(), vertices.data(),
                                  cpTransformTranslate(vectorOf(origin)), 0);
    setSurface(rim, rimType, 0.5, 0.1);
    rims_.push_back(cpSpaceAddShape(space_, rim));
}

void TossPhysics::launch(Point velocity, float torque) {
    // Makes a second launch in mid-flight possible, as adding a body twice aborts.
    recall();
    cpSpaceAddBody(space_, body_);
    cpSpaceAddShape(space_, shape_);
    // The impulse is velocity times mass, so the item leaves at exactly `velocity`: 550 * 10 / 10
    // = 550.
    cpBodyApplyImpulseAtLocalPoint(body_, vectorOf(velocity * itemMass), cpvzero);
    force_ = {};
    torque_ = torque;
}

void TossPhysics::accelerate(Point acceleration) {
    // Two calls with -54 and -50 leave a force of -1040, which `step` applies until the next
    // `launch` clears it.
    force_ = force_ + acceleration * itemMass;
}

bool TossPhysics::step(double seconds) {
    cpBodySetForce(body_, vectorOf(force_));
    cpBodySetTorque(body_, torque_);
    cpSpaceStep(space_, seconds);
    // Reading the flag also clears it, so a strike is told for one step only.
    return std::exchange(struckRim_, false);
}

void TossPhysics::recall() {
    // Chipmunk aborts on removing what is not there, and a shape left without its body would still collide.
    if (cpSpaceContainsBody(space_, body_)) {
        cpSpaceRemoveShape(space_, shape_);
        cpSpaceRemoveBody(space_, body_);
    }
    cpBodySetVelocity(body_, cpvzero);
    cpBodySetAngularVelocity(body_, 0);
    // A step of no length drops the push out of a rim that the last flight may have ended on.
    cpBodyUpdatePosition(body_, 0);
    cpBodySetPosition(body_, vectorOf(home_));
    cpBodySetAngle(body_, 0);
}

Point TossPhysics::position() const {
    const cpVect position = cpBodyGetPosition(body_);
    return {position.x, position.y};
}

float TossPhysics::degrees() const {
    return static_cast<float>(cpBodyGetAngle(body_) * 180 / std::numbers::pi);
}

} // namespace vantor
