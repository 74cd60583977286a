/*
 * Runs the game from the first call to the final score. A tap goes to the carpet, which finds the
 * caller under it, if there is one; showInteraction then opens an interview, whose callback hands
 * the minutes it cost to stopInteraction. currentReporter_ is the switch between the two states:
 * while it is set, no reporter ticks. The fifth result leads to endGame instead of back to the
 * carpet.
 */
#include "minigames/paparazzi/paparazzi_scene.h"

#include "foundation/platform/date.h"
#include "foundation/platform/random.h"
#include "minigames/paparazzi/clip.h"
#include "minigames/paparazzi/press_awards.h"

namespace vantor {
namespace {

constexpr size_t interviewsToGive = 5;
/// Stands in the middle of the screen and calls the star.
constexpr size_t firstCaller = 15;
/// In front of everything: the carpet, the flashes, the interview, the instructions and the end pop-up.
constexpr int clockZ = 100;

} // namespace

bool PaparazziScene::init() {
    // Seeding comes first because the carpet draws its fans and reporters at random while it is
    // being built.
    seedRandomFromClock();
    carpet_ = add(create<RedCarpet>());
    scheduleCard_ = add(create<PaparazziSchedule>());
    flash_ = add(sprite("pap_flash_star.png").visible(false).z(80));

    clock_ = add(build(make<SimpleTimer>()).z(clockZ));
    clock_->initWithLabel(addClock("00:00", 12, clockZ));
    clock_->setDelegate(this);

    touchLayer_ = add(make<PaparazziTouchLayer>([this](float dx) { carpet_->scrollBy(dx); },
                                                [this](Point point) { carpetTapped(point); }));
    return MinigameScene::init();
}

// From start to end

void PaparazziScene::startGame() {
    startTime_ = Date::now();
    carpet_->reporters()[firstCaller]->openBubble(startTime_);
    clock_->start();
}

void PaparazziScene::endGame() {
    clock_->stop();
    // Worked out once and kept, so that the result lines and the shared text give the same number.
    score_ = pressScore(interviewResults_, Date::now() - startTime_);
    showGameEnd();
}

ObjectArray<Node> PaparazziScene::resultLines() const {
    const EngineString score = format("%s %d!", text("Paparazzi_WinText_Three"), score_);
    return {resultLine(text("Paparazzi_WinText"), 203), resultLine(text("Paparazzi_WinText_Two"), 188),
            label(Font::small, score).scale(0.95f).anchor(0, 0.5f).at(187, 173)};
}

// Every second

void PaparazziScene::tick(float) {
    // Rolled before the check below, so the flashes go on during an interview, in about every
    // second tick.
    if (randomBelow(2) == 1)
        showFlash();
    if (currentReporter_)
        return;
    const double now = Date::now();
    for (const Ref<PaparazziTask>& reporter : carpet_->reporters())
        reporter->tick(now);
}

void PaparazziScene::showFlash() {
    flash_->setPosition({randomBelow(2) == 0 ? 500 : 0, 200 + randomBelow(120)});
    flash_->setScale(0);
    // The last flash faded out to nothing, so scale, opacity and visibility must all be set again.
    flash_->setOpacity(255);
    flash_->setVisible(true);
    flash_->runAction(act::sequence(act::scaleTo(0.1f, 1), act::fadeOut(0.4f), act::hide()));
    scheduleOnce(&PaparazziScene::playFlashSound, 0.3f);
}

void PaparazziScene::playFlashSound() {
    playClip("pap_flash_one.mp3");
}

// Interviews

void PaparazziScene::carpetTapped(Point point) {
    if (PaparazziTask* caller = carpet_->callerAt(point))
        showInteraction(caller);
}

void PaparazziScene::showInteraction(PaparazziTask* reporter) {
    currentReporter_ = reporter;
    touchLayer_->setTouchEnabled(false);
    for (const Ref<PaparazziTask>& each : carpet_->reporters())
        each->hideBubble();
    carpet_->bringToCentre(*reporter);
    scheduleCard_->hideSchedule();

    const auto interview =
        make<PaparazziInteraction>(reporter, [this](int minutes) { stopInteraction(minutes); });
    // Above the flash at 80, but just below the clock at 100, which stays readable during the
    // interview.
    currentInterview_ = add(build(interview).at(240, 150).z(99));
}

void PaparazziScene::stopInteraction(int minutes) {
    discard(currentInterview_);
    interviewResults_.push_back(minutes);
    scheduleCard_->addEntry(minutes, text(awardForMinutes(minutes).textKey));
    for (const Ref<PaparazziTask>& reporter : carpet_->reporters()) {
        if (reporter == currentReporter_)
            reporter->setBubbleForFinished();
        else
            reporter->popBubble();
    }

    // The last interview leaves currentReporter_ set and touches off, so nothing can be started in
    // the moment before the end.
    if (interviewResults_.size() == interviewsToGive)
        return scheduleOnce(&PaparazziScene::endGame, 0.2f);
    // The card's height depends on its number of lines, so the new entry must be added before
    // this.
    scheduleCard_->showSchedule();
    currentReporter_ = nullptr;
    touchLayer_->setTouchEnabled(true);
}

} // namespace vantor
