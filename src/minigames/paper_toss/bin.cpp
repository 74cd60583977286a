/*
 * Turns a bin's picture into measurements, and tests points by their distance from its middle and
 * their depth below its top edge.
 */
#include "minigames/paper_toss/bin.h"

namespace vantor {

// A picture 100 by 120 at scale 0.6 gives a width of 52 and an inner height of 44.
Bin::Bin(BinId id, Point top, float scale, Size picture)
    : id(id), top(top), scale(scale), width(scale * picture.width - 8),
      innerHeight(scale * picture.height - 28) {}

bool Bin::isPositionTargetGoal(Point point) const {
    return spans(point, 15, width);
}

bool Bin::isPositionInsideTarget(Point point) const {
    return spans(point, 20 * scale, innerHeight);
}

bool Bin::spans(Point point, float fromDepth, float toDepth) const {
    const float depth = top.y - point.y;
    return std::abs(point.x - top.x) < width / 2 && depth > fromDepth && depth < toDepth;
}

} // namespace vantor
