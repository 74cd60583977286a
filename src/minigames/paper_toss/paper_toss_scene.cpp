/*
 * Turns touches into flicks and shows what Toss makes of them. Toss keeps the flight and the
 * goals; each tick of the clock moves it one step, and the scene answers the events of that step
 * with sounds, rattles and changes of depth. resetBall readies each new throw, and binEntered
 * starts the ending once the game is won.
 */
#include "minigames/paper_toss/paper_toss_scene.h"

#include "core/app_core_layer.h"
#include "foundation/platform/date.h"

#include <utility>

namespace vantor {
namespace {

constexpr int binZ = 10;
constexpr int ballZ = 11;
/// On its way down the item falls behind the fronts of the bins.
constexpr int raisedBinFrontZ = 20;

} // namespace

bool PaperTossScene::init() {
    add(sprite("paper_background.png").at(screenCentre));
    // The order matters: addBins measures the ball to make toss_, and the score board reads its
    // goals from toss_.
    ball_ = add(build(create<GameBall>()).at(Toss::home).z(ballZ));
    addBins();
    linesLayer_ = add(create<LinesLayer>());

    scoreLabel_ = addScoreBoard(scoreText(), {34, 5}, 0);
    clock_ = add(make<SimpleTimer>());
    // The same timer drives the flight, so its interval is the length of one step and not a
    // second.
    clock_->initWithLabel(addClock("00:00", 4), 1.0f / Toss::stepsPerSecond);
    clock_->setDelegate(this);

    touchLayer_ = add(TouchesLayer::initWithSize(designSize, this));
    touchLayer_->setTouchEnabled(false);
    return MinigameScene::init();
}

void PaperTossScene::addBins() {
    targets_ = {
        {BinId::blue, "paper_bin_blue", {240, 250}, 1},
        {BinId::green, "paper_bin_green", {140, 200}, 0.6f},
        {BinId::red, "paper_bin_red", {325, 210}, 0.9f},
    };
    std::vector<Bin> bins;
    for (const GameTarget& target : targets_) {
        addChild(target.back, binZ);
        addChild(target.front, binZ);
        // Toss receives copies, so moving a target later would not move the bin that the flight is
        // tested against.
        bins.push_back(target.bin);
    }
    toss_ = std::make_unique<Toss>(std::move(bins), ball_->contentSize().width);
}

void PaperTossScene::setBinFrontsZ(int z) {
    for (const GameTarget& target : targets_)
        target.front->setZOrder(z);
}

EngineString PaperTossScene::scoreText() const {
    return format("%d/%d", toss_->goals(), Toss::goalsToWin);
}

// From start to end

void PaperTossScene::startGame() {
    startTime_ = Date::now();
    resetBall();
    touchLayer_->setTouchEnabled(true);
    clock_->start();
}

void PaperTossScene::resetBall() {
    // A reset may come straight from the flight while another is still waiting, and that one would
    // take away the new ball.
    unschedule(&PaperTossScene::resetBall);
    stopScale();
    ball_->drawNewKind();
    // Must follow the draw, whose kind decides the right bin, and precede placeBall, which reads
    // the new position.
    toss_->reset(ball_->kind().bin);
    placeBall();
    ball_->startPulse();
    // After the winning goal no further ball appears while the end is awaited.
    ball_->setVisible(!toss_->isWon());
    setBinFrontsZ(binZ);
}

void PaperTossScene::endGame() {
    clock_->stop();
    ball_->setVisible(false);
    showGameEnd();
}

ObjectArray<Node> PaperTossScene::resultLines() const {
    return {resultLine(text("PaperToss_WinText"), 195),
            resultLine(format("%s %s.", text("PaperToss_WinText_Two"), timePlayed()), 180)};
}

EngineString PaperTossScene::timePlayed() const {
    return AppCoreLayer::printableTimeFromTimeInterval(Date::now() - startTime_);
}

EngineString PaperTossScene::resultToShare() const {
    return format("%s?", timePlayed());
}

// Grab, aim and flick

void PaperTossScene::touchBeganAtPoint(Point point) {
    // A set aim_ means that the ball is held. Starting at home makes a touch without movement a
    // flick of zero length.
    if (toss_->canPickUpAt(point))
        aim_ = Toss::home;
}

void PaperTossScene::touchMovedAtPoint(Point point) {
    if (!aim_)
        return;
    aim_ = point;
    linesLayer_->showLine(Toss::home, point);
}

void PaperTossScene::touchEndedAtPoint(Point) {
    // Takes the aim and lets go of the ball at once. A last aim 30 to the right of home and 80
    // above it becomes the flick {30, 80}.
    const std::optional<Point> aim = std::exchange(aim_, std::nullopt);
    linesLayer_->hideLine();
    if (!aim || !toss_->flick(*aim - Toss::home))
        return;
    core().playEffect("cartoon_comical_swoosh.wav");
    // The pulse and the flight would otherwise both set the ball's scale.
    ball_->stopPulse();
    shrinking_ = true;
}

// The flight

void PaperTossScene::tick(float) {
    const Toss::Events events = toss_->step();
    // The new ball has been placed already, so the rest of this step no longer concerns it.
    if (events.wentAstray)
        return resetBall();
    placeBall();

    if (events.clearedBins) {
        // Fronts at 20, ball at 11 and backs at 10: the ball now falls between the two halves.
        setBinFrontsZ(raisedBinFrontZ);
        scheduleOnce(&PaperTossScene::stopScale, 0.6f);
    }
    if (events.struckRim)
        ball_->playRimSound();
    if (events.entered)
        binEntered(*events.entered, events.scored);
    if (events.hitFloor)
        ball_->playFloorSound();
    if (events.vanished) {
        ball_->setVisible(false);
        scheduleOnce(&PaperTossScene::resetBall, 0.6f);
    }
}

void PaperTossScene::placeBall() {
    ball_->setPosition(toss_->position());
    ball_->setRotation(toss_->degrees());
    // Until the throw the scale belongs to the pulse, and must not be overwritten here.
    if (shrinking_)
        ball_->setScale(toss_->scale());
}

void PaperTossScene::binEntered(BinId id, bool scored) {
    ball_->playBinSound(scored);
    for (const GameTarget& target : targets_) {
        if (target.bin.id == id)
            target.doRattleAnimation();
    }
    scoreLabel_->setText(scoreText());
    if (toss_->isWon())
        scheduleOnce(&PaperTossScene::endGame, 0.8f);
}

} // namespace vantor
