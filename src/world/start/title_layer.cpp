/*
 * Brings the title on with moves that run side by side from init, the stars from the sides and the
 * logo from below, and takes it off again in dismiss, which needs the sprites that init made. The
 * backdrop stays where it is.
 */
#include "world/start/title_layer.h"

#include "foundation/ui/build.h"

namespace vantor {
namespace {

Action bounceTo(Point position) {
    return act::easeBounceOut(act::moveTo(1, position));
}

void leave(Node& node, Point position) {
    // A bounce cut short by an early press must not go on pulling against the way out.
    node.stopAllActions();
    node.runAction(act::easeIn(act::moveTo(0.5f, position), 4));
}

} // namespace

bool TitleLayer::init(Handler continuePressed) {
    add(sprite("start_background.png").at(240, 480).run(act::moveTo(0.4f, {240, 160})));
    starburst_ = add(sprite("starburst.png").at(330, 210).opacity(0).run(act::fadeIn(1)));
    starburst_->runAction(act::repeatForever(act::rotateBy(1, 90)));
    leftCutOut_ = add(sprite("vexel.png").anchor(1, 0).at(0, 5).run(bounceTo({185, 5})));
    rightCutOut_ = add(sprite("morva.png").anchor(0, 0).at(480, 5).run(bounceTo({311, 5})));
    logoSprite_ = add(sprite("logo2.png").anchor(0.5f, 1).at(240, 0).run(bounceTo({240, 300})));

    auto go = button("button_green.png", "button_blue.png", std::move(continuePressed));
    go.with(buttonCaption(text("Generic_Continue")));
    continueMenu_ = add(menuOf(go).at(240, 506).run(act::moveTo(0.4f, {240, 26})));
    return true;
}

void TitleLayer::dismiss() {
    discard(continueMenu_);
    leave(*leftCutOut_, {0, 5});
    leave(*rightCutOut_, {480, 5});
    leave(*logoSprite_, {240, 470});
    // It is not stopped first, so it goes on turning while it fades.
    starburst_->runAction(act::fadeOut(0.5f));
}

} // namespace vantor
