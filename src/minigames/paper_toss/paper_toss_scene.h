// The paper toss: flick ten pieces of rubbish, each into the bin for its kind.
#pragma once

#include "foundation/ui/simple_timer.h"
#include "foundation/ui/touches_layer.h"
#include "minigames/frame/minigame_scene.h"
#include "minigames/paper_toss/game_ball.h"
#include "minigames/paper_toss/game_target.h"
#include "minigames/paper_toss/lines_layer.h"
#include "minigames/paper_toss/toss.h"

namespace vantor {

class PaperTossScene : public MinigameScene, public SimpleTimerDelegate, public TouchesLayerDelegate {
public:
    PaperTossScene() : MinigameScene(SceneId::paperToss) {}

    bool init() override;

private:
    void addBins();
    void setBinFrontsZ(int z);
    EngineString scoreText() const;

    void startGame() override;
    void resetBall();
    void endGame();
    ObjectArray<Node> resultLines() const override;
    EngineString resultToShare() const override;
    /// Minutes and seconds since the play button.
    EngineString timePlayed() const;

    void touchBeganAtPoint(Point point) override;
    void touchMovedAtPoint(Point point) override;
    void touchEndedAtPoint(Point point) override;

    void tick(float total) override;
    void placeBall();
    void stopScale() { shrinking_ = false; }
    void binEntered(BinId id, bool scored);

    Ref<Label> scoreLabel_;
    Ref<SimpleTimer> clock_;
    Ref<GameBall> ball_;
    Ref<LinesLayer> linesLayer_;
    Ref<TouchesLayer> touchLayer_;
    std::vector<GameTarget> targets_;

    std::unique_ptr<Toss> toss_;
    /// Where the finger points, while it holds the item.
    std::optional<Point> aim_;
    double startTime_ = 0;
    bool shrinking_ = false;
};

} // namespace vantor
