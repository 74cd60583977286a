/*
 * Runs two loops that overlap: generateNextFan() sets one fan jumping and polls until it may pick
 * another, and a tap on a fan starts a throw that ends in throwEnded(). The throw itself frees the
 * next pick, so a new fan can start while the gift is still in the air. tick() counts down the
 * seconds and ends the round, while time() lowers what the next throw will earn.
 */
#include "minigames/crowd_pleaser/crowd_pleaser_scene.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/random.h"

#include <utility>

namespace vantor {
namespace {

constexpr float flightSeconds = 0.3f;
constexpr int treatVoices = 3;

} // namespace

bool CrowdPleaserScene::init() {
    add(sprite("fan_background.png").anchor(0, 0));
    addCrowd();
    add(sprite("fan_stage.png").anchor(0, 0));
    add(sprite("fan_cd.png").anchor(0, 0).at(100, 8));
    add(sprite("fan_tee.png").anchor(0, 0).at(160, 8));
    projectile_ = add(sprite("fan_cd.png").visible(false));
    scoreLabel_ = addScoreBoard("0", {52, -3}, 0.505f);
    clockLabel_ = addClock("01:00", 10);
    return MinigameScene::init();
}

Point CrowdPleaserScene::fanIndexToPoint(int index) {
    // Eleven fans make a row of five and a row of six behind it, then the pattern repeats 160
    // higher. Index 7 is place 7, so it stands at (192, 160); index 12 is place 1 of the next
    // block, at (144, 240).
    const int place = index % 11;
    const int y = 160 * (index / 11);
    return place < 5 ? Point(96 * place + 48, y + 80) : Point(96 * (place - 5), y + 160);
}

void CrowdPleaserScene::addCrowd() {
    SpriteFrameCache::sharedSpriteFrameCache().addSpriteFramesWithFile(CrowdSceneWardrobeObject::sheet);
    Menu* fanMenu = add(menuOf().at(0, 0));
    // The handler holds the index, not the fan's address, since the vector may move its fans as it
    // grows.
    for (int i = 0; i < fanCount; ++i)
        fans_.emplace_back(*fanMenu, fanIndexToPoint(i), fanCount - i, [this, i] { fanTapped(i); });
}

void CrowdPleaserScene::startGame() {
    paused_ = false;
    generateNextFan();
    schedule(&CrowdPleaserScene::tick, 1);
    schedule(&CrowdPleaserScene::time);
}

void CrowdPleaserScene::pauseEngine() {
    paused_ = true;
    unschedule(&CrowdPleaserScene::tick);
    unschedule(&CrowdPleaserScene::time);
}

void CrowdPleaserScene::tick() {
    clockLabel_->setText(format("00:%02d", --secondsLeft_));
    if (secondsLeft_ > 0)
        return;
    pauseEngine();
    for (Fan& fan : fans_)
        fan.disable();
    showGameEnd();
}

void CrowdPleaserScene::time() {
    score_.step();
}

void CrowdPleaserScene::generateNextFan() {
    if (fanIsWaiting_)
        return;
    // pauseEngine() does not unschedule this method, so the flag is what ends the picking.
    if (paused_) {
        logLine("game paused");
        return;
    }
    fanIsWaiting_ = true;
    Fan* fan = nullptr;
    // The previous fan jumps on until its gift lands, so the draw repeats until it finds one at
    // rest.
    while (!fan || fan->isJumping())
        fan = &fans_[strongRandomBelow(fanCount)];

    fan->startJumping();
    core().playEffect(
        format("%s Treat 0%d.mp3", fan->isMale() ? "Male" : "Female", strongRandomBelow(treatVoices) + 1));
    schedule(&CrowdPleaserScene::generateNextFan, score_.paceNextFan());
}

void CrowdPleaserScene::fanTapped(int index) {
    // One gift flies at a time; a second tap during the flight neither scores nor redirects it.
    if (catcher_)
        return;
    catcher_ = &fans_[index];
    catcher_->setFace(FanFace::delighted);
    fanIsWaiting_ = false;
    // Scored at the throw, so a gift still in the air at the whistle counts.
    score_.countThrow();

    projectile_->stopAllActions();
    projectile_->setPicture(strongRandomBelow(2) == 0 ? "fan_cd.png" : "fan_tee.png");
    projectile_->setPosition({160, -100});
    projectile_->setVisible(true);
    projectile_->runAction(
        act::spawn(act::rotateBy(flightSeconds, 360), act::jumpTo(flightSeconds, catcher_->place(), 50, 1)));
    core().playEffect("swoosh.aiff");
    scheduleOnce(&CrowdPleaserScene::throwEnded, flightSeconds);
}

void CrowdPleaserScene::throwEnded() {
    Fan& fan = *std::exchange(catcher_, nullptr);
    // After the whistle the gift stays where it landed, behind the end pop-up.
    if (!paused_) {
        fan.stopJumping();
        projectile_->setVisible(false);
    }
    // Even after the whistle, so that the board agrees with the end pop-up.
    scoreLabel_->setText(format("%d", score_.points()));
    core().playEffect(fan.isMale() ? "Male Positive 02.mp3" : "Female Positive 05.mp3");
}

ObjectArray<Node> CrowdPleaserScene::resultLines() const {
    const EngineString scored = format("%s %d%s", text("CrowdPleaser_WinText_Two"), score_.points(),
                                       text("CrowdPleaser_WinText_Three"));
    return {resultLine(text("CrowdPleaser_WinText"), 189), resultLine(scored, 174)};
}

EngineString CrowdPleaserScene::resultToShare() const {
    return format("%d", score_.points());
}

} // namespace vantor
