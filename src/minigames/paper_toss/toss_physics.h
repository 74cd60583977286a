// The paper toss's use of Chipmunk: one round item, and the rims that it bounces off.
#pragma once

#include "engine/geometry.h"

#include <array>
#include <vector>

struct cpBody;
struct cpShape;
struct cpSpace;

namespace vantor {

/// The flight is tuned to forces that gather from step to step, as they did up to Chipmunk 5. Chipmunk 7
/// clears them after every step, so they are kept here.
class TossPhysics {
public:
    using Quad = std::array<Point, 4>;

    /// The item lies at `home`, outside the space.
    TossPhysics(Point home, float radius);
    TossPhysics(const TossPhysics&) = delete;
    TossPhysics& operator=(const TossPhysics&) = delete;
    ~TossPhysics();

    void addRim(Point origin, const Quad& corners);
    /// Until they are solid the item passes through the rims.
    void setRimsSolid(bool solid) { rimsSolid_ = solid; }

    /// Sends the item off from its home, with no force on it but a steady torque.
    void launch(Point velocity, float torque);
    /// Adds to the force that acts on the item for the rest of its flight.
    void accelerate(Point acceleration);
    /// True when the item struck a solid rim.
    bool step(double seconds);
    /// Takes the item out of the space and lays it at its home.
    void recall();

    Point position() const;
    float degrees() const;

private:
    Point home_;
    cpSpace* space_;
    cpBody* body_;
    cpShape* shape_;
    std::vector<cpShape*> rims_;
    Point force_;
    float torque_ = 0;
    bool rimsSolid_ = false;
    bool struckRim_ = false;
};

} // namespace vantor
