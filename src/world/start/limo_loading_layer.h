// The screen of the launch: an endless limousine drives past a billboard with a hint on it.
#pragma once

#include "engine/menu.h"

namespace vantor {

/// One of the game's hints, in the player's language.
EngineString randomHint();

class LimoLoadingLayer : public Node {
public:
    bool init() override;
    void setLoadingLabelString(const std::string& text) { loadingLabel_->setText(text); }
    /// The limousine comes to an end and speeds off; `whenGone` runs a second later.
    void showLoadingFinished(Handler whenGone);

private:
    Ref<Label> loadingLabel_;
    Ref<Sprite> frontWheel_;
    Ref<Sprite> rearWheel_;
    Ref<Sprite> limoFront_;
    std::array<Ref<Sprite>, 3> limoMiddles_;
    Ref<Sprite> limoRear_;
};

} // namespace vantor
