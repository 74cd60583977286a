// The amp fixer: turn the cables against the clock until the current reaches the output.
#pragma once

#include "engine/particles.h"
#include "foundation/ui/simple_timer.h"
#include "foundation/ui/touches_layer.h"
#include "minigames/amp_fixer/amp_cell.h"
#include "minigames/frame/minigame_scene.h"

namespace vantor {

class AmpFixerGame : public MinigameScene, public TouchesLayerDelegate {
public:
    AmpFixerGame();
    bool init() override;

    void touchBeganAtPoint(Point point) override;

private:
    void createBoard();
    /// Null for the start and the end, which have no picture.
    AmpCell* cellAt(int cellIndex) const;

    void startGame() override;
    void turn(AmpCell& cell);
    /// Taps are taken again from here on, unless the game is won.
    void checkLinks();
    void showSparks();
    void endGameAfterWait();

    ObjectArray<Node> resultLines() const override;
    EngineString resultToShare() const override;

    AmpBoard board_;
    ObjectArray<AmpCell> cells_;
    Ref<SimpleTimer> clock_;
    Ref<Label> clockLabel_;
    Ref<ParticleSystem> sparks_;
    int head_ = AmpBoard::startCell;
    /// Not before play, not just after a turn and not after the win.
    bool takesTaps_ = false;
};

} // namespace vantor
