// Screen-sized nodes: scenes, and the layers that take touches and the back key.
#pragma once

#include "engine/node.h"

#include <span>

namespace vantor {

/// A finger, in design-space points.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
};

class Scene : public Node {
public:
    Scene();
};

/// Layers get the touches that no menu took, lowest priority number first, and swallow none.
class Layer : public Node {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }

    /// True claims the touch: its moves and its end follow for as long as touches stay enabled.
    virtual bool touchBegan(const Touch&) { return true; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// All the fingers, whenever several move together.
    virtual void touchesMoved(std::span<const Touch>) { tookPinch_ = false; }
    virtual void keyBackClicked() {}
    /// The key that answers a dialog with its last button.
    virtual void keyEnterClicked() {}

    /// Calls touchesMoved. False for a layer that does not override it.
    bool offerPinch(std::span<const Touch> touches);

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool tookPinch_ = false;
    int touchPriority_ = 0;
};

} // namespace vantor
