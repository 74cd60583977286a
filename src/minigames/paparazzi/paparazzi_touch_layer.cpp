#include "minigames/paparazzi/paparazzi_touch_layer.h"

namespace vantor {
namespace {

constexpr float longestTap = 10;

} // namespace

PaparazziTouchLayer::PaparazziTouchLayer(std::function<void(float)> dragged,
                                         std::function<void(Point)> tapped)
    : dragged_(std::move(dragged)), tapped_(std::move(tapped)) {
    setTouchEnabled(true);
}

bool PaparazziTouchLayer::touchBegan(const Touch&) {
    dragDistance_ = 0;
    return true;
}

void PaparazziTouchLayer::touchMoved(const Touch& touch) {
    const Point move = touch.location - touch.previousLocation;
    // Whole points only: a finger trembling by fractions of a point is still tapping.
    dragDistance_ += static_cast<int>(move.length());
    dragged_(move.x);
}

void PaparazziTouchLayer::touchEnded(const Touch& touch) {
    if (dragDistance_ <= longestTap)
        tapped_(touch.location);
}

} // namespace vantor
