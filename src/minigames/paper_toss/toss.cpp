/*
 * Turns a drag into a throw and follows it until the item goes into a bin or meets the floor.
 * `flick` starts a flight, and each `step` adds a pull that depends on the flight's tick count and
 * moves the physics on. Once the item has risen past the bins the rims turn solid and `descend`
 * takes over the judging. The flight stays set after it has vanished or gone astray, so `reset`
 * must come before the next pick-up.
 */
#include "minigames/paper_toss/toss.h"

#include <algorithm>
#include <numbers>

namespace vantor {
namespace {

constexpr float shortestDrag = 10;
constexpr float flattestSlope = 0.4f;
constexpr float sidewaysSpeedPerPoint = 1.6f;
constexpr float upwardSpeed = 550;
constexpr float spin = 8;

/// Above this the item has passed over the bins; coming down, it meets the floor at `floorLine`.
constexpr float clearance = 290;
constexpr float floorLine = 150;
constexpr int longestFlight = 4 * Toss::stepsPerSecond;

// 100 ticks make a distance of 1, where `scale` stops shrinking the item.
float distanceFlown(int ticks) {
    return static_cast<float>(ticks) / 100;
}

/// What each step adds to the pull on the item: most at first, next to nothing from the top of the arc on.
Point pullAt(float distance) {
    // At distance 0 the upward part is -5.4 * 10 = -54. At 0.5 `sink` is 0, and at 1 `weight` is
    // 0. The physics adds these up, so the sideways 1 grows into a drift to the right.
    constexpr float pi = std::numbers::pi_v<float>;
    const float sink = (1 - std::sin(distance * pi)) * -5.4f;
    const float weight = (1 - std::sin(distance * pi / 2)) * 10;
    return {1, sink * weight};
}

} // namespace

Toss::Toss(std::vector<Bin> bins, float itemWidth)
    : bins_(std::move(bins)), itemWidth_(itemWidth), physics_(home, itemWidth * 0.2f) {
    for (const Bin& bin : bins_)
        addRims(bin);
}

// Each rim is a thin wall that leans inwards. With a width of 60 the right one spans 57 to 60 at
// the mouth and 53 to 56 at its foot, mirroring the left.
void Toss::addRims(const Bin& bin) {
    const float w = bin.width;
    const float h = bin.innerHeight;
    const Point origin = bin.top - Point{w / 2, 13};
    physics_.addRim(origin, {{{0, 0}, {3, 0}, {7, 3 - h}, {4, -h}}});
    physics_.addRim(origin, {{{w - 3, 0}, {w, 0}, {w - 4, -h}, {w - 7, 3 - h}}});
}

void Toss::reset(BinId requiredBin) {
    requiredBin_ = requiredBin;
    flight_.reset();
    physics_.recall();
}

bool Toss::canPickUpAt(Point point) const {
    return !isWon() && !isThrown() && (point - home).length() < itemWidth_ / 2;
}

bool Toss::flick(Point drag) {
    // A drag of {40, 15} is too flat, since 40 * 0.4 = 16. {40, 20} passes and launches at {64,
    // 550}: only the sideways part depends on the drag.
    if (drag.y < shortestDrag || drag.y < std::abs(drag.x) * flattestSlope)
        return false;
    flight_ = Flight{};
    physics_.setRimsSolid(false);
    physics_.launch({drag.x * sidewaysSpeedPerPoint, upwardSpeed}, spin);
    return true;
}

Toss::Events Toss::step() {
    Events events;
    if (!flight_)
        return events;
    // An item that never rises above `clearance` never reaches `descend`, so this limit of 240
    // steps is what ends its throw.
    events.wentAstray = ++flight_->steps > longestFlight;
    if (events.wentAstray)
        return events;

    // The throw is judged by where the player last saw the item.
    const Point seen = position();
    physics_.accelerate(pullAt(distanceFlown(flight_->ticks)));
    events.struckRim = physics_.step(1.0 / stepsPerSecond);
    if (flight_->vanished)
        return events;

    if (flight_->descending) {
        descend(seen, events);
    } else if (seen.y > clearance) {
        // Set once per throw, so `clearedBins` is told once. Judging starts with the next step.
        flight_->descending = events.clearedBins = true;
        physics_.setRimsSolid(true);
    }
    if (seen.y > home.y)
        ++flight_->ticks;
    return events;
}

void Toss::descend(Point point, Events& events) {
    const auto holds = [&](const Bin& bin) { return bin.isPositionInsideTarget(point); };
    const auto catches = [&](const Bin& bin) { return bin.isPositionTargetGoal(point); };

    // After a goal or miss the item is only waited for until it is inside a bin, so one throw
    // cannot count twice.
    if (flight_->resolved) {
        events.vanished = std::ranges::any_of(bins_, holds);
    } else if (const auto bin = std::ranges::find_if(bins_, catches); bin != bins_.end()) {
        flight_->resolved = true;
        events.entered = bin->id;
        events.scored = bin->id == requiredBin_;
        goals_ += events.scored ? 1 : 0;
    }
    if (point.y < floorLine) {
        events.vanished = true;
        events.hitFloor = !flight_->resolved;
    }
    flight_->vanished = events.vanished;
}

float Toss::scale() const {
    // Gives 0.8 at home, 0.6 after 50 ticks and 0.4 from 100 ticks on.
    const float distance = flight_ ? distanceFlown(flight_->ticks) : 0;
    return 0.4f + 0.4f * std::max(1 - distance, 0.0f);
}

} // namespace vantor
