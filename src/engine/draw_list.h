// A frame as a flat list of textured quads, back to front. Nodes fill it and a Renderer draws it.
#pragma once

#include "engine/geometry.h"

#include <span>
#include <vector>

namespace vantor {

class Texture;

/// How a quad is filled.
struct Paint {
    const Texture* texture = nullptr; ///< null for plain colour
    Colour colour;
    int opacity = 255;
    float depth = 0;
    bool opaque = false;   ///< without blending
    bool softened = false; ///< from the texture's blurred copy
};

/// A parallelogram in design-space points.
struct Quad {
    Point corner; ///< where the source's bottom left corner lands
    Point across;
    Point up;
    Rect source; ///< in the texture's points, from its top left
    Paint paint;
};

class DrawList {
public:
    /// Starts a frame that will be drawn at `pixelScale` pixels per point.
    void reset(float pixelScale);
    float pixelScale() const { return pixelScale_; }

    /// Draws `source` over `place`, a rectangle of a node. What cannot be seen is left out.
    void add(const Transform& toWorld, const Rect& place, const Rect& source, const Paint& paint);

    size_t size() const { return quads_.size(); }
    std::span<const Quad> quads() const { return quads_; }

    /// These two work on the quads from `first` on. The sort is stable.
    void sortByDepth(size_t first);
    void darken(size_t first, float brightness);

private:
    std::vector<Quad> quads_;
    float pixelScale_ = pixelsPerPoint;
};

} // namespace vantor
