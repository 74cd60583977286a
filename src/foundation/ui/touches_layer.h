// An invisible layer that hands every touch on the screen to its delegate.
#pragma once

#include "engine/layer.h"

namespace vantor {

class TouchesLayerDelegate {
public:
    virtual ~TouchesLayerDelegate() = default;
    virtual void touchBeganAtPoint(Point point) = 0;
    virtual void touchMovedAtPoint(Point) {}
    virtual void touchEndedAtPoint(Point) {}
};

class TouchesLayer : public Layer {
public:
    static Ref<TouchesLayer> initWithSize(Size size, Weak<TouchesLayerDelegate> delegate);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Weak<TouchesLayerDelegate> delegate_;
};

} // namespace vantor
