// The paparazzi game: find the reporters who call the star's name, and give five interviews.
#pragma once

#include "foundation/ui/simple_timer.h"
#include "minigames/frame/minigame_scene.h"
#include "minigames/paparazzi/paparazzi_interaction.h"
#include "minigames/paparazzi/paparazzi_schedule.h"
#include "minigames/paparazzi/paparazzi_touch_layer.h"
#include "minigames/paparazzi/red_carpet.h"

namespace vantor {

class PaparazziScene : public MinigameScene, public SimpleTimerDelegate {
public:
    PaparazziScene() : MinigameScene(SceneId::paparazzi) {}

    bool init() override;

private:
    void startGame() override;
    void endGame();
    ObjectArray<Node> resultLines() const override;
    EngineString resultToShare() const override { return format("%d?", score_); }

    void tick(float total) override;
    void showFlash();
    void playFlashSound();

    void carpetTapped(Point point);
    void showInteraction(PaparazziTask* reporter);
    void stopInteraction(int minutes);

    Ref<RedCarpet> carpet_;
    Ref<PaparazziSchedule> scheduleCard_;
    Ref<PaparazziTouchLayer> touchLayer_;
    Ref<Sprite> flash_;
    Ref<SimpleTimer> clock_;

    Ref<PaparazziInteraction> currentInterview_;
    /// Null between interviews. The last reporter stays, so that the carpet keeps still.
    Ref<PaparazziTask> currentReporter_;
    /// The minutes that each interview cost.
    std::vector<int> interviewResults_;
    double startTime_ = 0;
    int score_ = 0;
};

} // namespace vantor
