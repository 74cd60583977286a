/*
 * Collects quads in painting order and leaves out those that would not show. To rework only part
 * of a frame, a caller notes size() before adding quads and passes it as `first`, which leaves the
 * earlier ones untouched.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace vantor {

void DrawList::reset(float pixelScale) {
    quads_.clear();
    pixelScale_ = pixelScale;
}

void DrawList::add(const Transform& toWorld, const Rect& place, const Rect& source, const Paint& paint) {
    constexpr Rect screen{0, 0, designSize.width, designSize.height};
    const Rect box = toWorld.apply(place);
    if (paint.opacity <= 0 || box.width == 0 || box.height == 0 || !screen.overlaps(box))
        return;
    // The edges leave out the translation: a place 10 wide under a scale of 2 has across (20, 0).
    quads_.push_back({.corner = toWorld.apply(Point(place.x, place.y)),
                      .across = Point(toWorld.a, toWorld.b) * place.width,
                      .up = Point(toWorld.c, toWorld.d) * place.height,
                      .source = source,
                      .paint = paint});
    quads_.back().paint.opacity = std::min(paint.opacity, 255);
}

void DrawList::sortByDepth(size_t first) {
    std::ranges::stable_sort(std::span(quads_).subspan(first), {},
                             [](const Quad& quad) { return quad.paint.depth; });
}

void DrawList::darken(size_t first, float brightness) {
    for (Quad& quad : std::span(quads_).subspan(first)) {
        Colour& colour = quad.paint.colour;
        // Levels are cut to whole numbers, so 255 at 0.5 becomes 127. Brightness should lie from 0
        // to 1, as a larger product may not fit a byte.
        for (std::uint8_t* level : {&colour.r, &colour.g, &colour.b})
            *level = static_cast<std::uint8_t>(static_cast<float>(*level) * brightness);
    }
}

} // namespace vantor
