// Sparkles that glint, one after another, all over an area.
#pragma once

#include "engine/layer.h"

namespace vantor {

class FriendSparkle : public Layer {
public:
    static Ref<FriendSparkle> initWithSize(Size size, int count);

    void startSparkle();
    void stopSparkle();

private:
    void update();

    size_t next_ = 0;
};

} // namespace vantor
