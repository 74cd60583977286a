// Where a recycling bin stands, and which points count as being in it.
#pragma once

#include "engine/geometry.h"

namespace vantor {

enum class BinId { green, blue, red };

/// A value.
struct Bin {
    /// `top` is the middle of the top edge of a picture of this size.
    Bin(BinId id, Point top, float scale, Size picture);

    /// An item that falls through here has gone in.
    bool isPositionTargetGoal(Point point) const;
    /// An item that has gone in is out of sight here.
    bool isPositionInsideTarget(Point point) const;

    BinId id;
    Point top;
    float scale;
    float width;
    float innerHeight;

private:
    bool spans(Point point, float fromDepth, float toDepth) const;
};

} // namespace vantor
