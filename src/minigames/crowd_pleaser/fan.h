// One fan in the crowd: a head and a body, which are buttons for as long as the fan jumps.
#pragma once

#include "minigames/frame/crowd_scene_wardrobe_object.h"

namespace vantor {

class Fan {
public:
    /// Joins `menu` with a random look, its head at `place`.
    Fan(Menu& menu, Point place, int z, const Handler& tapped);

    Point place() const { return place_; }
    bool isMale() const { return look_.isMale; }
    bool isJumping() const { return head_->isEnabled(); }

    void startJumping();
    /// Drops back into its place.
    void stopJumping();
    /// Takes no more taps, whatever it is doing.
    void disable();
    void setFace(FanFace expression);

private:
    CrowdSceneWardrobeObject look_ = CrowdSceneWardrobeObject::random();
    Point place_;
    Ref<Sprite> face_;
    Ref<MenuItem> body_;
    Ref<MenuItem> head_;
};

} // namespace vantor
