/*
 * Runs the round as a loop of tap, turn and check around the board, with one sprite per cell. A
 * tap closes input until checkLinks() has run; that turns the board's findings into scheduled
 * fills, sparks and, when the end is reached, the win. A win leaves input closed, stops the clock
 * and goes through endGameAfterWait() to the end screen.
 */
#include "minigames/amp_fixer/amp_fixer_game.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/random.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int cellZ = 10;
// Lifts the turning piece, which is drawn enlarged, over its neighbours but keeps it under the
// overlay.
constexpr int turningCellZ = 11;
constexpr int overlayZ = 60;
constexpr int sparksZ = 70;
constexpr int sparkCount = 18;
// Longer than the 0.15 s turn, so the check comes when the piece is at rest.
constexpr float pauseAfterTurn = 0.2f;
constexpr float pauseAfterLight = 1.5f;

AmpBoard dealAnyLevel() {
    seedRandomFromClock();
    const int level = strongRandomBelow(AmpBoard::levelCount);
    logLine("level = %d", level);
    return AmpBoard::deal(level);
}

} // namespace

AmpFixerGame::AmpFixerGame() : MinigameScene(SceneId::ampFixer), board_(dealAnyLevel()) {}

bool AmpFixerGame::init() {
    add(sprite("amp_background.png").anchor(0, 0));
    add(sprite("amp_overlay.png").at(240, 128).z(overlayZ));
    add(TouchesLayer::initWithSize(designSize, this));
    clockLabel_ = addClock("00:00", 10);
    clock_ = add(make<SimpleTimer>());
    clock_->initWithLabel(clockLabel_);
    createBoard();
    sparks_ = add(build(ParticleSystem::sparks(sparkCount, "particle_spark.png")).z(sparksZ));
    sparks_->stopSystem();
    return MinigameScene::init();
}

void AmpFixerGame::createBoard() {
    SpriteFrameCache::sharedSpriteFrameCache().addSpriteFramesWithFile(AmpCell::sheet);
    for (int cell = AmpBoard::startCell + 1; cell < AmpBoard::endCell; ++cell)
        cells_.emplace_back(add(build(make<AmpCell>(board_, cell)).z(cellZ)));
}

AmpCell* AmpFixerGame::cellAt(int cellIndex) const {
    const auto cell =
        std::ranges::find(cells_, cellIndex, [](const AmpCell* cell) { return cell->cellIndex(); });
    return cell == cells_.end() ? nullptr : cell->get();
}

void AmpFixerGame::startGame() {
    clock_->start();
    checkLinks();
}

void AmpFixerGame::touchBeganAtPoint(Point point) {
    for (AmpCell* cell : cells_) {
        // Tested for each cell because turn() clears it, so a tap where two boxes overlap turns
        // just one piece.
        if (takesTaps_ && cell->boundingBox().contains(point))
            turn(*cell);
    }
}

void AmpFixerGame::turn(AmpCell& cell) {
    takesTaps_ = false;
    for (AmpCell* other : cells_)
        other->setZOrder(other == &cell ? turningCellZ : cellZ);
    cell.rotateRight();
    core().playEffect("Tin Floor 01.mp3");
    scheduleOnce(&AmpFixerGame::checkLinks, pauseAfterTurn);
}

void AmpFixerGame::checkLinks() {
    const AmpBoard::Links links = board_.checkLinks();
    for (const int cell : links.dropped) {
        // cellAt() finds a picture here: the end joins the chain only with the win, and no check
        // follows that.
        cellAt(cell)->cancelFillSchedule();
        cellAt(cell)->emptyCell();
    }
    for (const auto& [cell, delay] : links.fills)
        cellAt(cell)->startFillSchedule(delay);

    head_ = links.head;
    sparks_->stopSystem();
    // The sparks stay off until the current has had time to reach the head.
    scheduleOnce(&AmpFixerGame::showSparks, links.sparkDelay);

    takesTaps_ = !links.winDelay;
    if (links.winDelay) {
        clock_->stop();
        scheduleOnce(&AmpFixerGame::endGameAfterWait, *links.winDelay);
    }
}

void AmpFixerGame::showSparks() {
    // No sparks when the head is still the start, or is the end after a win.
    if (const AmpCell* head = cellAt(head_)) {
        sparks_->setPosition(head->sparkPoint());
        sparks_->setRotation(head->sparkAngle());
        sparks_->resetSystem();
    }
}

void AmpFixerGame::endGameAfterWait() {
    add(sprite("amp_light.png").at(359, 246));
    core().playSFX(Sfx::electricGuitar);
    scheduleOnce(&AmpFixerGame::showGameEnd, pauseAfterLight);
}

ObjectArray<Node> AmpFixerGame::resultLines() const {
    return {resultLine(format("%s %s!", text("Amp_Fixer_Win"), clockLabel_->text()), 180)};
}

EngineString AmpFixerGame::resultToShare() const {
    return format("%s?", clockLabel_->text());
}

} // namespace vantor
