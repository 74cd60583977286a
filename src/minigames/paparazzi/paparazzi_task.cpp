/*
 * Dresses a reporter at random and then opens and closes the speech bubble as the seconds pass.
 * Two things are kept apart: bubbleOpen_ says whether the reporter may be tapped, while the
 * visibility of speech_ is only what the player sees. tick changes both together; hiding and
 * popping touch the picture alone. Once interviewed_ is set, tick does nothing more, so the
 * closing words stay.
 */
#include "minigames/paparazzi/paparazzi_task.h"

#include "core/app_core_layer.h"
#include "foundation/model/palette.h"
#include "foundation/platform/date.h"
#include "foundation/platform/random.h"
#include "foundation/ui/build.h"

namespace vantor {
namespace {

/// A bubble stays open, or closed, for longer than this many seconds.
constexpr int shortestSpell = 3;

/// One of the star's friends or, for a star without any, somebody else on the carpet.
EngineString anotherName() {
    const ObjectArray<Player>& friends = core().friends;
    if (!friends.empty())
        return friends[randomBelow(static_cast<int>(friends.size()))]->name;

    std::vector<EngineString> guests{"Zelia", "Orson", "Marlo", "Tavi", "Odile", "Caspar"};
    // A reporter who calls somebody else must not seem to call the star. At least five names
    // remain, so the draw below has something to choose from.
    std::erase(guests, core().player->name);
    return guests[randomBelow(static_cast<int>(guests.size()))];
}

Build<Sprite> part(const std::string& frame) {
    return frameSprite(frame).anchor(0, 0);
}

} // namespace

PaparazziTask::PaparazziTask(bool callsStar)
    : isMale_(randomBelow(2) == 0), headIndex_(randomBelow(4)), lastChange_(Date::now()) {
    // The body is built from isMale_ and headIndex_, which are set by now. The bubble starts
    // hidden, in step with bubbleOpen_.
    speech_ = add(dressedBody())->add(group().at(55, 200).visible(false));
    bubble_ = speech_->add(sprite("pap_bubble.png"));
    nameLabel_ = speech_->add(label(Font::body, "").scale(0.6f).fit(88));
    call(callsStar);
}

Build<Sprite> PaparazziTask::dressedBody() {
    const Colour skin = getPapSkinColourForIndex(randomBelow(papPaletteSize));
    const Colour hair = getPapHairColourForIndex(randomBelow(papPaletteSize));
    const Colour top = getColourForIndex(randomBelow(paletteSize));
    const Colour microphone = getColourForIndex(randomBelow(paletteSize));

    Build<Sprite> body = frameSprite("pap_base_1.png").colour(skin);
    body->add(part(format("pap_shoes_%d.png", randomBelow(3))));
    body->add(part(format("pap_%sbottom_%d.png", prefix(), randomBelow(2))));
    body->add(part(format("pap_%stop_%d.png", prefix(), randomBelow(isMale_ ? 2 : 3))).colour(top));
    Sprite* headBase = body->add(frameSprite("pap_base_0.png").colour(skin).at(55, 95));
    headBase->add(part(format("pap_%shair_%d.png", prefix(), randomBelow(3))).colour(hair));
    head_ = headBase->add(part(faceFrame()));
    body->add(part("pap_mic.png").colour(microphone));
    return body;
}

void PaparazziTask::call(bool star) {
    callsStar_ = star;
    nameLabel_->setText(format("%s!", star ? core().player->name : anotherName()));
}

void PaparazziTask::tick(double now) {
    if (interviewed_)
        return;
    const double unchangedFor = now - lastChange_;
    // The limit for an open bubble is drawn anew at each tick, from 3 to 8 seconds. After 5.5
    // seconds the draws 0, 1 and 2 close it, an even chance; after more than 8 it surely closes. A
    // closed one opens with a chance of one in three, once 3 seconds are over.
    const bool changes = bubbleOpen_ ? unchangedFor > shortestSpell + randomBelow(6)
                                     : randomBelow(3) == 1 && unchangedFor > shortestSpell;
    if (!changes)
        return;

    lastChange_ = now;
    bubbleOpen_ = !bubbleOpen_;
    speech_->setVisible(bubbleOpen_);
    if (bubbleOpen_)
        call(randomBelow(2) == 0);
}

void PaparazziTask::openBubble(double now) {
    // The name stays as the last call left it; only the spell starts afresh.
    lastChange_ = now;
    bubbleOpen_ = true;
    popBubble();
}

void PaparazziTask::popBubble() {
    speech_->setVisible(true);
    bubble_->runAction(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.3f, 1),
                                     act::scaleTo(0.2f, 1.1f), act::scaleTo(0.3f, 1)));
}

void PaparazziTask::setBubbleForFinished() {
    interviewed_ = true;
    // The bubble is shown but not open, so wantsInterview is false from here on.
    bubbleOpen_ = false;
    nameLabel_->setText(text("Paparazzi_Finished"));
    speech_->setVisible(true);
}

EngineString PaparazziTask::faceFrame() const {
    return format("pap_%shead_%d_%d.png", prefix(), headIndex_, face_);
}

void PaparazziTask::setFace(Face face) {
    // Showing the same face again does not prolong it. This also ends the chain when the waiting
    // face comes back, since that change schedules one more return.
    if (face == face_)
        return;
    face_ = face;
    head_->setFrame(faceFrame());
    // Without this, the timer of the face before would cut the new one short.
    unschedule(&PaparazziTask::setDefaultFace);
    scheduleOnce(&PaparazziTask::setDefaultFace, 1);
}

} // namespace vantor
