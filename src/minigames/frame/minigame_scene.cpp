/*
 * Leads a backstage game from its music and instructions, through play, to a pop-up that pays the
 * star. The layout supplies the texts, pictures and heights, while the game supplies startGame and
 * its results. One slot, panel_, holds whichever page is on show, so the old page is discarded
 * before the next one takes its place. The reward is worked out from the player's return time and
 * fame level, once to show it and once more to pay it.
 */
#include "minigames/frame/minigame_scene.h"

#include "core/app_core_layer.h"
#include "engine/sound_engine.h"
#include "hud/common/share_button.h"
#include "hud/home/backstage_menu_hud_layer.h"
#include "world/house/house_scene_layer.h"

#include <utility>

namespace vantor {
namespace {

constexpr int instructionsZ = 90;
constexpr int endPopUpZ = 99;

// Reads the player afresh at each call, so the sum shown and the sum paid agree only while the
// return time and fame level stay unchanged in between.
Ref<VaroVozovReward> starsReward() {
    return core().varovozovRewardTextFromReturnTime(core().player->returnTime, core().player->fameLevel);
}

Build<BitmapLabel> figure(int amount) {
    return label(Font::small, format("%d", amount)).anchor(0, 0.5f);
}

} // namespace

bool MinigameScene::init() {
    if (core().options.musicOn)
        SoundEngine::sharedEngine().playBackgroundMusic(layout_.music, false);
    showInstructions();
    return true;
}

Label* MinigameScene::addClock(const std::string& time, float drop, int z) {
    add(sprite("hud_clock.png").anchor(0, 1).at(10, 320).z(z));
    // The anchor is the label's top left, so a drop of 8 puts its top edge at y 312.
    return add(label(Font::body, time).scale(0.7f).anchor(0, 1).at(58, 320 - drop).rotation(-5).z(z));
}

Label* MinigameScene::addScoreBoard(const std::string& score, Point offset, float anchorX) {
    // The board is anchored by its top left, so its position is that corner. The label joins the
    // scene and not the board, so the corner must be added: an offset of {20, -10} gives {390,
    // 305}.
    const Point corner = add(sprite("hud_score.png").anchor(0, 1).at(370, 315))->position();
    return add(label(Font::body, score).scale(0.7f).anchor(anchorX, 1).at(corner + offset).rotation(7));
}

void MinigameScene::showInstructions() {
    const MinigameLayout::Instructions& page = layout_.instructions;
    panel_ = add(sprite("menu_background.png").at(screenCentre).z(instructionsZ));
    panel_->add(
        label(Font::body, text("MiniGame_Instruction_Title")).anchor(0.5f, 1).at(240, page.titleY).z(2));
    panel_->add(sprite("inst_box.png").at(screenCentre));
    panel_->add(sprite(page.picture).at(240, page.pictureY));
    panel_->add(helveticaLabel(text(page.textKey), page.textSize, page.textBox, TextAlignment::centre)
                    .anchor(0.5f, 0)
                    .at(240, page.textY));
    const auto play =
        greenButton("MiniGame_Play", [this] { instructionsContinueButtonPressed(); }, {.y = page.captionY});
    panel_->add(menuOf(play).at(240, 40));
}

void MinigameScene::hideInstructions() {
    discard(panel_);
}

void MinigameScene::instructionsContinueButtonPressed() {
    if (layout_.instructions.playClicks)
        core().playSFX(Sfx::click);
    hideInstructions();
    startGame();
}

Build<BitmapLabel> MinigameScene::resultLine(const std::string& line, float y) {
    return label(Font::small, line).fit(320).anchor(0.505f, 0.5f).at(240, y);
}

void MinigameScene::showGameEnd() {
    hideInstructions();
    panel_ = add(sprite("star_pop_background.png").at(screenCentre).z(endPopUpZ));
    panel_->add(sprite("win_logo.png").at(240, 240));
    // The lines are asked for here, so the game's score or time must be final by now.
    for (const Ref<Node>& line : resultLines())
        panel_->add(line);
    addReward();

    const Caption caption{.scale = 0.7f, .y = layout_.end.captionY};
    const auto collect = greenButton("News_CollectButton", [this] { endGameButtonPressed(); },
                                     {.scale = 0.7f, .y = caption.y, .x = 98});
    const auto share = shareButton([this] { shareButtonPressed(); }, caption);
    panel_->add(menuOf(collect, share).row(40).scale(0.75f).at(180, 25));
}

void MinigameScene::addReward() {
    const MinigameLayout::EndPopUp& end = layout_.end;
    const Ref<VaroVozovReward> reward = starsReward();
    const EngineString time = end.writeTime(core().player->returnTime);
    // Each layout's format needs two string places, the reward's first line and then the time.
    panel_->add(resultLine(format(end.rewardFormat, reward->lineOne, time), end.rewardY));
    panel_->add(sprite("fame_star.png").at(175, 112));
    panel_->add(figure(reward->fame).at(190, end.figuresY));
    panel_->add(sprite("icon_coin.png").at(290, 109));
    panel_->add(figure(reward->coins).at(305, end.figuresY));
}

void MinigameScene::endGameButtonPressed() {
    // The scene stays on show until the end of the frame, which is long enough for a second press.
    if (std::exchange(collected_, true))
        return;
    core().playSFX(Sfx::click);

    // Worked out before the fame points are added, as the fame level is one of its inputs.
    const Ref<VaroVozovReward> reward = starsReward();
    // The menu may be absent, and the reward is paid all the same.
    if (house().backstageMenuHUD)
        house().backstageMenuHUD->minigamePaid(*reward);
    core().givePlayerCoins(reward->coins);
    core().increaseFamePoints(reward->fame);

    // Not tied to the music option, because paparazzi clips use this channel too, with the sound
    // effects option.
    SoundEngine::sharedEngine().stopBackgroundMusic();
    core().switchToScene(SceneId::house);
    house().showLoadingWithString(text("Backstage_SavingFinished"));
    core().server_spmFinishBackstage();
}

void MinigameScene::shareButtonPressed() {
    core().playSFX(Sfx::click);
    // The format puts no space between the name, the game's own text and the second common text,
    // so those texts must carry any space they need.
    shareStory(format("%s %s%s%s %s", text("MiniGame_Share_One"), core().player->name, text(layout_.shareKey),
                      text("MiniGame_Share_Two"), resultToShare()));
}

} // namespace vantor
