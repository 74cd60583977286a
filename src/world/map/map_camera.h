// Where the house is panned to and how far it is zoomed, kept within bounds that narrow with the zoom.
#pragma once

#include "engine/geometry.h"

namespace vantor {

class MapCamera {
public:
    static constexpr float minZoom = 0.6f;
    static constexpr float maxZoom = 1;
    static constexpr Point homePosition{240, 115};

    Point position() const { return position_; }
    float zoom() const { return zoom_; }

    void moveTo(Point position);
    void panBy(Point offset) { moveTo(position_ + offset); }
    void zoomTo(float zoom);
    void zoomBy(float delta) { zoomTo(zoom_ + delta); }
    /// The nearest position that brings `area`, as it lies on the screen now, as far inside `frame` as it
    /// goes.
    Point positionShowing(const Rect& area, const Rect& frame) const;

private:
    struct PanBounds {
        int minX = -20;
        int maxX = 500;
        int minY = 55;
        int maxY = 405;
    };

    Point position_ = homePosition;
    float zoom_ = maxZoom;
    PanBounds bounds_;
};

} // namespace vantor
