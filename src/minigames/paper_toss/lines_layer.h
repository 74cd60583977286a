// The aiming line, from the rubbish to the finger.
#pragma once

#include "engine/line_node.h"

namespace vantor {

class LinesLayer : public Node {
public:
    bool init() override;

    void showLine(Point from, Point to);
    void hideLine() { setVisible(false); }

private:
    Ref<LineNode> outline_;
    Ref<LineNode> core_;
};

} // namespace vantor
