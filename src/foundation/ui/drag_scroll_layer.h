// A layer whose content the player drags, and which tells taps from drags.
#pragma once

#include "engine/layer.h"

namespace vantor {

enum class ScrollDirection { horizontal, vertical, both };

class DragScrollLayerDelegate {
public:
    virtual ~DragScrollLayerDelegate() = default;
    /// A tap anywhere on the screen; touchInBox() says whether it began inside the box.
    virtual void scrollViewTouchEnded(Point point) = 0;
};

class DragScrollLayer : public Layer {
public:
    void setDelegate(Weak<DragScrollLayerDelegate> delegate) { delegate_ = std::move(delegate); }
    void activate();
    void deactivate();
    bool isActive() const { return isTouchEnabled(); }

    void setScrollDirection(ScrollDirection direction) { scrollDirection_ = direction; }
    /// The box on the screen in which a drag must begin.
    void setCollisionArea(Size area) { collisionArea_ = area; }
    void setCollisionCentre(Point centre) { collisionCentre_ = centre; }
    /// The extent of the content.
    void setScrollRange(Point range) { scrollRange_ = range; }
    void reset() { setPosition({}); }

    bool boxColl(Point point) const;
    bool touchInBox() const { return touchInBox_; }
    bool isDragging() const { return isDragging_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    Weak<DragScrollLayerDelegate> delegate_;
    ScrollDirection scrollDirection_ = ScrollDirection::horizontal;
    Size collisionArea_;
    Point collisionCentre_;
    Point scrollRange_;
    int touchId_ = 0;
    Point lastTouch_;
    float totalDistance_ = 0;
    bool touchInBox_ = false;
    bool isDragging_ = false;
};

} // namespace vantor
