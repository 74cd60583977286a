/*
 * Draws the aiming line as two lines on the same path, hidden until the first aim.
 */
#include "minigames/paper_toss/lines_layer.h"

#include "engine/build.h"

namespace vantor {
namespace {

constexpr Colour ink{43, 27, 61};
constexpr Colour gold{255, 194, 60};

} // namespace

bool LinesLayer::init() {
    outline_ = add(build(make<LineNode>()).colour(ink));
    // Added after the dark line to lie on top of it; 3 against 5 leaves an edge of 1 on either
    // side.
    core_ = add(build(make<LineNode>()).colour(gold));
    hideLine();
    return true;
}

void LinesLayer::showLine(Point from, Point to) {
    outline_->setLine(from, to, 5);
    core_->setLine(from, to, 3);
    setVisible(true);
}

} // namespace vantor
