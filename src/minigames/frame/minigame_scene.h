// The frame of a backstage game: its music, its instructions, and the end pop-up that pays the reward.
#pragma once

#include "foundation/ui/build.h"
#include "minigames/frame/minigame_layout.h"

namespace vantor {

/// A game's init builds its picture and ends with `return MinigameScene::init()`, which starts the music and
/// shows the instructions. The play button leads to startGame; the game calls showGameEnd when it is over.
class MinigameScene : public Scene {
public:
    bool init() override;

protected:
    explicit MinigameScene(SceneId game) : layout_(layoutOf(game)) {}

    virtual void startGame() = 0;
    /// What the end pop-up says of the game; made with resultLine.
    virtual ObjectArray<Node> resultLines() const = 0;
    /// The score or time that ends the shared story.
    virtual EngineString resultToShare() const = 0;

    /// Play must have been stopped.
    void showGameEnd();

    static Build<BitmapLabel> resultLine(const std::string& line, float y);
    /// The stopwatch in the top left corner. Its label hangs `drop` points below the top of the screen.
    Label* addClock(const std::string& time, float drop, int z = 0);
    /// The score board in the top right corner. Its label hangs `offset` from the board's top left.
    Label* addScoreBoard(const std::string& score, Point offset, float anchorX);

private:
    void showInstructions();
    void hideInstructions();
    void addReward();

    void instructionsContinueButtonPressed();
    void endGameButtonPressed();
    void shareButtonPressed();

    const MinigameLayout& layout_;
    /// The instructions, or the end pop-up; null during play.
    Ref<Sprite> panel_;
    bool collected_ = false;
};

} // namespace vantor
