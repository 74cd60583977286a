/*
 * Sets up screen-sized nodes and tells whether a layer handles pinches.
 */
#include "engine/layer.h"

namespace vantor {

Scene::Scene() {
    setContentSize(designSize);
    setAnchor({0.5f, 0.5f});
    setPositionedByOrigin(true);
}

Layer::Layer() {
    setContentSize(designSize);
    setAnchor({0.5f, 0.5f});
    setPositionedByOrigin(true);
}

bool Layer::offerPinch(std::span<const Touch> touches) {
    // Set before the call because the base touchesMoved clears it; an override that does not call
    // the base claims the pinch.
    tookPinch_ = true;
    touchesMoved(touches);
    return tookPinch_;
}

} // namespace vantor
