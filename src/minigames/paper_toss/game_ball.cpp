/*
 * Shows one kind of rubbish and plays the sounds that belong to it. Picture and sounds both come
 * from kind_, so a new draw changes them together.
 */
#include "minigames/paper_toss/game_ball.h"

#include "core/app_core_layer.h"
#include "foundation/platform/random.h"

#include <utility>

namespace vantor {
namespace {

constexpr int rimSounds = 3;

} // namespace

bool GameBall::init() {
    // The scene measures the ball before the first draw, so it needs a picture from the start.
    setPicture(kind_->picture);
    return true;
}

void GameBall::drawNewKind() {
    kind_ = &rubbishKinds[strongRandomBelow(rubbishKinds.size())];
    setPicture(kind_->picture);
}

void GameBall::startPulse() {
    stopAllActions();
    setScale(0.8f);
    runAction(act::repeatForever(act::sequence(act::scaleTo(0.6f, 1), act::scaleTo(0.6f, 0.8f))));
}

void GameBall::playBinSound(bool isRightBin) const {
    core().playEffect(isRightBin ? kind_->goalSound : kind_->missSound);
}

void GameBall::playFloorSound() const {
    core().playEffect(format("%s Floor 01.mp3", kind_->material));
}

void GameBall::playRimSound() {
    // Sets the lock and reads its old state in one go. A strike within the next 0.1 seconds is
    // dropped, not saved for later.
    if (std::exchange(rimSoundBlocked_, true))
        return;
    core().playEffect(format("%s Rim 0%d.mp3", kind_->material, strongRandomBelow(rimSounds) + 1));
    scheduleOnce(&GameBall::resetColSound, 0.1f);
}

} // namespace vantor
