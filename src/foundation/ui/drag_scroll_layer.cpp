/*
 * Moves the layer with one finger, or tells the delegate of a tap. touchBegan notes the finger's
 * id and whether it began in the box, and the other handlers ignore every other id. Once the
 * distance passes the threshold the touch is a drag, and its end is no longer reported. A touch
 * that began outside the box scrolls nothing but can still be a tap.
 */
#include "foundation/ui/drag_scroll_layer.h"

#include "engine/director.h"
#include "engine/log.h"

#include <algorithm>

namespace vantor {
namespace {

/// How far a finger may travel and still tap.
float dragThreshold() {
    return Director::sharedDirector().viewSize().width > designSize.width ? 8 : 5;
}

} // namespace

void DragScrollLayer::activate() {
    setTouchEnabled(true);
}

void DragScrollLayer::deactivate() {
    setTouchEnabled(false);
    // A drag cut short here may never see its end, and a flag left set would make touchBegan
    // refuse a finger with another id.
    isDragging_ = false;
}

bool DragScrollLayer::boxColl(Point point) const {
    // Measured from the centre, edges included: a box 100 wide centred at x = 200 takes 150 to
    // 250.
    const Point offset = point - collisionCentre_;
    return std::abs(offset.x) <= collisionArea_.width / 2 && std::abs(offset.y) <= collisionArea_.height / 2;
}

bool DragScrollLayer::touchBegan(const Touch& touch) {
    // Another finger is refused only during a drag; before that it takes over as the one followed.
    if (isDragging_ && touch.id != touchId_)
        return false;
    touchId_ = touch.id;
    lastTouch_ = touch.location;
    totalDistance_ = 0;
    isDragging_ = false;
    touchInBox_ = boxColl(touch.location);
    return true;
}

void DragScrollLayer::touchMoved(const Touch& touch) {
    if (touch.id != touchId_)
        return;
    const Point delta = touch.location - lastTouch_;
    totalDistance_ += delta.length();
    logLine("total Dist %f", totalDistance_);
    if (totalDistance_ > dragThreshold())
        isDragging_ = true;
    if (!touchInBox_)
        return;

    Point target = position();
    if (scrollDirection_ != ScrollDirection::vertical)
        target.x += delta.x;
    if (scrollDirection_ != ScrollDirection::horizontal)
        target.y += delta.y;
    // The left edge stays between the design width less the content's width, and 0. For a design
    // width of 480 and content of 800 that is -320 to 0; content narrower than the screen stays at
    // 0.
    target.x = std::min(std::max(target.x, designSize.width - scrollRange_.x), 0.0f);
    setPosition(target);
    lastTouch_ = touch.location;
}

void DragScrollLayer::touchEnded(const Touch& touch) {
    if (touch.id != touchId_)
        return;
    logLine("touches ended scroll view is draggin %d", isDragging_);
    // Reads and clears the flag in one step, so a drag ends without a tap and the next finger
    // starts afresh.
    if (std::exchange(isDragging_, false))
        return;
    if (DragScrollLayerDelegate* delegate = delegate_.get())
        delegate->scrollViewTouchEnded(touch.location);
}

void DragScrollLayer::touchCancelled(const Touch& touch) {
    if (touch.id == touchId_)
        isDragging_ = false;
}

} // namespace vantor
