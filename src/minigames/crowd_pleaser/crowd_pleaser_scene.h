// The crowd pleaser: for one minute, throw a gift to whichever fan is jumping.
#pragma once

#include "minigames/crowd_pleaser/crowd_score.h"
#include "minigames/crowd_pleaser/fan.h"
#include "minigames/frame/minigame_scene.h"

namespace vantor {

class CrowdPleaserScene : public MinigameScene {
public:
    static constexpr int fanCount = 16;
    static constexpr int gameSeconds = 60;

    CrowdPleaserScene() : MinigameScene(SceneId::crowdPleaser) {}
    bool init() override;

    /// Rows of five, six and five, from the front.
    static Point fanIndexToPoint(int index);

private:
    void addCrowd();

    void startGame() override;
    void pauseEngine();
    void tick();
    void time();
    void generateNextFan();
    void fanTapped(int index);
    void throwEnded();

    ObjectArray<Node> resultLines() const override;
    EngineString resultToShare() const override;

    std::vector<Fan> fans_;
    Ref<Sprite> projectile_;
    Ref<Label> scoreLabel_;
    Ref<Label> clockLabel_;

    CrowdScore score_;
    int secondsLeft_ = gameSeconds;
    /// Before play and after the whistle.
    bool paused_ = true;
    /// Whether a fan is jumping for a gift that has not been thrown yet.
    bool fanIsWaiting_ = false;
    /// The fan that a gift is flying to.
    Fan* catcher_ = nullptr;
};

} // namespace vantor
