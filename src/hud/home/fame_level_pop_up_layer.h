// Greets a new fame level with its title, its bonus and the first few things that it unlocks.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class FameLevelPopUpLayer : public Panel {
public:
    bool init() override;
    /// `level` counts from 0. The cash has been paid already.
    void setupWithLevelNum(int level, const EngineString& levelName, int cashReward);

private:
    void addBonus(int cash);
    void addUnlocks();
    void closeButtonPressed();
    void shareButtonPressed();

    int level_ = 0;
    EngineString levelName_;
};

} // namespace vantor
