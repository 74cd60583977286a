/*
 * Passes the start, moves and end of a touch to a delegate as bare points. When the delegate is
 * gone nothing is passed on, yet the layer still answers true to each new touch.
 */
#include "foundation/ui/touches_layer.h"

namespace vantor {

Ref<TouchesLayer> TouchesLayer::initWithSize(Size size, Weak<TouchesLayerDelegate> delegate) {
    Ref<TouchesLayer> layer = make<TouchesLayer>();
    layer->setContentSize(size);
    layer->setTouchEnabled(true);
    layer->setTouchPriority(2);
    // Held weakly, so the caller must keep the delegate alive.
    layer->delegate_ = std::move(delegate);
    return layer;
}

bool TouchesLayer::touchBegan(const Touch& touch) {
    if (TouchesLayerDelegate* delegate = delegate_.get())
        delegate->touchBeganAtPoint(touch.location);
    return true;
}

void TouchesLayer::touchMoved(const Touch& touch) {
    if (TouchesLayerDelegate* delegate = delegate_.get())
        delegate->touchMovedAtPoint(touch.location);
}

void TouchesLayer::touchEnded(const Touch& touch) {
    if (TouchesLayerDelegate* delegate = delegate_.get())
        delegate->touchEndedAtPoint(touch.location);
}

} // namespace vantor
