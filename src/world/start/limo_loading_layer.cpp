/*
 * Builds a limousine out of separate sprites and moves it by actions alone. The front drives off
 * once, the three middle sections pass again and again, and the rear waits out of sight on the
 * right. showLoadingFinished lines all of them up behind the front, speeds them away and then
 * calls its handler; it uses the sprites that init makes, so init has to come first.
 */
#include "world/start/limo_loading_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/random.h"
#include "foundation/ui/build.h"

namespace vantor {
namespace {

constexpr Point offStage{480, 70};
constexpr float sectionLength = 263;
constexpr float driveSeconds = 3;
constexpr float cruising = 1;
constexpr float speeding = 10;

// Speed changes the distance and not the time: 744 points in 3 seconds at cruising, 7440 in the
// same 3 seconds at speeding.
Action drive(float speed) {
    return act::moveBy(driveSeconds, {-744 * speed, 0});
}

Action roll(float speed) {
    return act::spawn(drive(speed), act::rotateBy(driveSeconds, -540 * speed));
}

void restart(Node& node, Point from, Action action) {
    node.stopAllActions();
    node.setPosition(from);
    node.runAction(std::move(action));
}

} // namespace

EngineString randomHint() {
    const ObjectDictionary& hints = AppCoreLayer::getPlistDictionary("GameHints.plist");
    seedRandomFromClock();
    const ObjectDictionary& hint = hints.item(randomBelow(hints.count()));
    const EngineString words = inPlayersLanguage(hint.text("EN"), hint.text("FR"));
    return words.empty() ? "No tip" : words;
}

bool LimoLoadingLayer::init() {
    add(sprite("loading_background.png").at(240, 160))->setOpaque(true);
    add(sprite("bilboard.png").at(240, 230))->setOpaque(true);
    add(plainLabel(randomHint(), 13.5f, {205, 100}).at(240, 250));
    loadingLabel_ = add(label(Font::title, "Loading").scale(0.75f).at(240, 45));

    frontWheel_ = add(sprite("limo_wheel.png").at(562, 102).z(5).run(roll(cruising)));
    rearWheel_ = add(sprite("limo_wheel.png").at(605, 102).z(5));
    limoFront_ = add(sprite("limo_1.png").anchor(0, 0).at(offStage).run(drive(cruising)));
    float wait = 0;
    for (auto& middle : limoMiddles_) {
        // One drive takes a section from 480 to -264, just beyond its length of 263, before it is
        // put back on the right.
        auto passBy = act::repeatForever(act::sequence(drive(cruising), act::place(offStage)));
        middle = add(sprite("limo_2.png").anchor(0, 0).at(offStage));
        // The sections start after 1, 2 and 3 seconds, so one enters in each second of the
        // 3-second loop.
        middle->runAction(act::sequence(act::delay(++wait), std::move(passBy)));
    }
    limoRear_ = add(sprite("limo_3.png").anchor(0, 0).at(offStage));
    return true;
}

void LimoLoadingLayer::showLoadingFinished(Handler whenGone) {
    // If the front has come to rest at -264, the others are set at -1, 262, 525 and 788.
    Point place = limoFront_->position();
    restart(*limoFront_, place, drive(speeding));
    restart(*frontWheel_, frontWheel_->position(), roll(speeding));
    for (Sprite* section : {limoMiddles_[0], limoMiddles_[1], limoMiddles_[2], limoRear_}) {
        place.x += sectionLength;
        restart(*section, place, drive(speeding));
    }
    restart(*rearWheel_, place + Point{125, 32}, roll(speeding));
    runAction(act::sequence(act::delay(1), act::call([whenGone = std::move(whenGone)] {
                                logLine("At end of remove limo");
                                logLine("About to load phase three");
                                whenGone();
                            })));
}

} // namespace vantor
