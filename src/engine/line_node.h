// A straight line in the node's colour and opacity.
#pragma once

#include "engine/node.h"

namespace vantor {

class LineNode : public Node {
public:
    void setLine(Point from, Point to, float width);

protected:
    void draw(DrawList& list, const Transform& toWorld, float depth) override;

private:
    Point from_;
    Point to_;
    float width_ = 0;
};

} // namespace vantor
