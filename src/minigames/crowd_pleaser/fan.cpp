/*
 * Builds a fan from two menu buttons, body and head, that share one tap handler and jump and land
 * together, the body 29 below the head. Only a jumping fan has its buttons enabled.
 */
#include "minigames/crowd_pleaser/fan.h"

namespace vantor {
namespace {

constexpr Point headToBody{0, -29};
/// One a second, for as long as a game can last.
constexpr int jumps = 60;
constexpr float jumpHeight = 40;

void jump(MenuItem& half, Point place) {
    half.setEnabled(true);
    half.stopAllActions();
    half.setPosition(place); // it may still be on its way down
    half.runAction(act::jumpTo(jumps, place, jumpHeight, jumps));
}

void land(MenuItem& half, Point place) {
    half.stopAllActions();
    half.runAction(act::moveTo(0.25f, place));
}

} // namespace

Fan::Fan(Menu& menu, Point place, int z, const Handler& tapped)
    : place_(place), face_(look_.face(FanFace::waiting)),
      body_(menu.add(buttonOf(look_.body(), tapped).at(place + headToBody).z(z))),
      head_(menu.add(buttonOf(look_.head().with(face_), tapped).anchor(0.5f, 0.7f).at(place).z(z))) {
    disable();
}

void Fan::startJumping() {
    jump(*head_, place_);
    jump(*body_, place_ + headToBody);
    setFace(FanFace::excited);
}

// The face is left alone, so a fan keeps its delighted look until startJumping() changes it.
void Fan::stopJumping() {
    disable();
    land(*head_, place_);
    land(*body_, place_ + headToBody);
}

// Blocks taps only; a jump under way carries on.
void Fan::disable() {
    head_->setEnabled(false);
    body_->setEnabled(false);
}

void Fan::setFace(FanFace expression) {
    face_->setFrame(look_.faceFrame(expression));
}

} // namespace vantor
