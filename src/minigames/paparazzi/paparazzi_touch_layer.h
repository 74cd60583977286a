// Tells a drag along the carpet from a tap on it.
#pragma once

#include "engine/layer.h"

namespace vantor {

class PaparazziTouchLayer : public Layer {
public:
    PaparazziTouchLayer(std::function<void(float dx)> dragged, std::function<void(Point)> tapped);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    std::function<void(float)> dragged_;
    std::function<void(Point)> tapped_;
    int dragDistance_ = 0;
};

} // namespace vantor
