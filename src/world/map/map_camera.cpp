#include "world/map/map_camera.h"

#include <algorithm>

namespace vantor {
namespace {

/// A pinch that would overshoot the limits by this much is ignored.
constexpr float refusedBelow = 0.59f;
constexpr float refusedAbove = 1.1f;

float within(float value, int lowest, int highest) {
    if (value > static_cast<float>(highest))
        return static_cast<float>(highest - 1);
    return value < static_cast<float>(lowest) ? static_cast<float>(lowest + 1) : value;
}

} // namespace

void MapCamera::moveTo(Point position) {
    position_ = {within(position.x, bounds_.minX, bounds_.maxX),
                 within(position.y, bounds_.minY, bounds_.maxY)};
}

void MapCamera::zoomTo(float zoom) {
    if (zoom <= refusedBelow || zoom >= refusedAbove)
        return;
    zoom_ = std::clamp(zoom, minZoom, maxZoom);
    bounds_.minX = static_cast<int>(500 - 515 * zoom_);
    bounds_.maxX = static_cast<int>(500 * zoom_);
    bounds_.maxY = static_cast<int>(405 * zoom_);
    moveTo(position_);
}

Point MapCamera::positionShowing(const Rect& area, const Rect& frame) const {
    // Where the area is too large, its top and its right are what counts.
    const auto shift = [](float start, float length, float frameStart, float frameLength) {
        return std::min(std::max(0.0f, frameStart - start), frameStart + frameLength - start - length);
    };
    MapCamera moved = *this;
    moved.panBy(
        {shift(area.x, area.width, frame.x, frame.width), shift(area.y, area.height, frame.y, frame.height)});
    return moved.position_;
}

} // namespace vantor
