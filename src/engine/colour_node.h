// A plain rectangle in the node's colour and opacity.
#pragma once

#include "engine/node.h"

namespace vantor {

class ColourNode : public Node {
public:
    explicit ColourNode(Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld, float depth) override;
};

} // namespace vantor
