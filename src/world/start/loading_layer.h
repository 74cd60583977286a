// The box that is shown while the game waits for its server, and the bar that may go in it.
#pragma once

#include "engine/label.h"
#include "engine/layer.h"

namespace vantor {

/// It takes no touches.
class LoadingLayer : public Layer {
public:
    bool init() override;
    bool initWithImageFromFile(const std::string& file);
    void startWithString(const std::string& text) { messageLabel_->setText(text); }

private:
    Ref<Label> messageLabel_;
};

class ProgressBarLayer : public Layer {
public:
    bool initWithYPosition(float y);
    void setToProgress(int percent);

private:
    Ref<Node> fullBar_;
};

} // namespace vantor
