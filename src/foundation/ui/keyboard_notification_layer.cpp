/*
 * Sorts a touch into a tap on the tracked box, a tap elsewhere or a drag, by where it began and
 * ended, and raises the layer's children when the keyboard overlaps that box. The subclass
 * supplies the box and acts on the tap.
 */
#include "foundation/ui/keyboard_notification_layer.h"

namespace vantor {

bool KeyboardNotificationLayer::isShown() const {
    const Node* node = this;
    // A hidden ancestor stops the climb early; only a fully visible chain reaches null.
    while (node && node->isVisible())
        node = node->parent();
    return node == nullptr;
}

bool KeyboardNotificationLayer::touchBegan(const Touch& touch) {
    beginPos_ = touch.location;
    return true;
}

void KeyboardNotificationLayer::touchEnded(const Touch& touch) {
    constexpr float tapTolerance = 5;
    const Point travel = touch.location - beginPos_;
    if (std::abs(travel.x) <= tapTolerance && std::abs(travel.y) <= tapTolerance)
        onClickTrackNode(isShown() && trackedRect().contains(convertToNodeSpace(touch.location)));
}

void KeyboardNotificationLayer::keyboardWillShow(Rect keyboard) {
    const Rect tracked = trackedRect();
    if (!keyboard.overlaps(tracked))
        return;
    // A keyboard top at 160 and a box bottom at 100 give a lift of 60.
    const Point lift{0, keyboard.y + keyboard.height - tracked.y};
    for (Node* child : children())
        child->setPosition(child->position() + lift);
}

} // namespace vantor
