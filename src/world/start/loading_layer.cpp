/*
 * Lays out the box with its message, and a bar whose full sprite is pinned at its left end and
 * stretched sideways to show progress.
 */
#include "world/start/loading_layer.h"

#include "foundation/ui/build.h"

#include <algorithm>

namespace vantor {

bool LoadingLayer::init() {
    add(sprite("royalty_box.png").at(240, 160));
    messageLabel_ = add(label(Font::small, "").fit(255).at(240, 200));
    return true;
}

bool LoadingLayer::initWithImageFromFile(const std::string& file) {
    init();
    messageLabel_->setPosition({240, 160});
    add(sprite(file).at(240, 110));
    return true;
}

bool ProgressBarLayer::initWithYPosition(float y) {
    Sprite* frame = add(sprite("studio_progress_empty.png").anchor(0.5f, 0).scale(0.5f).at(240, y));
    fullBar_ = frame->add(sprite("studio_progress_full.png").anchor(0, 0).scaleX(0).at(1, 3));
    return true;
}

void ProgressBarLayer::setToProgress(int percent) {
    // A scaling still under way is stopped so that two never pull at the bar; 150 is clamped to
    // 100 and fills it.
    fullBar_->stopAllActions();
    fullBar_->runAction(act::scaleTo(0.3f, std::clamp(percent, 0, 100) / 100.0f, 1));
}

} // namespace vantor
