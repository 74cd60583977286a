// The piece of rubbish on show: it pulses while it waits to be thrown.
#pragma once

#include "engine/sprite.h"
#include "minigames/paper_toss/rubbish.h"

namespace vantor {

class GameBall : public Sprite {
public:
    bool init() override;

    const Rubbish& kind() const { return *kind_; }
    void drawNewKind();
    void startPulse();
    void stopPulse() { stopAllActions(); }

    void playBinSound(bool isRightBin) const;
    void playFloorSound() const;
    /// Silent while the last strike still rings.
    void playRimSound();

private:
    void resetColSound() { rimSoundBlocked_ = false; }

    const Rubbish* kind_ = &rubbishKinds[3];
    bool rimSoundBlocked_ = false;
};

} // namespace vantor
