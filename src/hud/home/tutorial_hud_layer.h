// The speech bubble that leads a new star through the tutorial, one stage at a time.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

/// It tells the house of each stage, and of the end. It is active on the stages that have a next button.
class TutorialHUDLayer : public Panel {
public:
    bool init() override;

    void startTutorial(int kind);
    /// Ignored unless it names the stage on show.
    void stageCompleted(int stage);

private:
    void setForStage();
    void nextStage();

    int kind_ = 0;
    int currentStage_ = 0;
    Ref<Label> textLabel_;
    Ref<Menu> nextMenu_;
};

} // namespace vantor
