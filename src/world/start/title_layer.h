// The title: two stars and the logo bounce in over a turning starburst.
#pragma once

#include "engine/menu.h"

namespace vantor {

class TitleLayer : public Layer {
public:
    using Layer::init;
    bool init(Handler continuePressed);
    /// The stars and the logo leave the way they came.
    void dismiss();

private:
    Ref<Sprite> starburst_;
    Ref<Sprite> leftCutOut_;
    Ref<Sprite> rightCutOut_;
    Ref<Sprite> logoSprite_;
    Ref<Menu> continueMenu_;
};

} // namespace vantor
