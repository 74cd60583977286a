/*
 * Draws a line as an untextured rectangle laid along it.
 */
#include "engine/line_node.h"

#include "engine/draw_list.h"

namespace vantor {

void LineNode::setLine(Point from, Point to, float width) {
    from_ = from;
    to_ = to;
    width_ = width;
}

void LineNode::draw(DrawList& list, const Transform& toWorld, float depth) {
    const float length = (to_ - from_).length();
    // Without a length there is no direction, and the division below would be by zero.
    if (length == 0)
        return;
    const Point along = (to_ - from_) * (1 / length);
    // Turns the x axis along the line and moves the origin to its start; the rectangle straddles
    // that axis by half its width.
    const Transform lineToNode{along.x, along.y, -along.y, along.x, from_.x, from_.y};
    list.add(toWorld * lineToNode, {0, -width_ / 2, length, width_}, {},
             {nullptr, colour(), opacity(), depth});
}

} // namespace vantor
