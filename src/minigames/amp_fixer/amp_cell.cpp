/*
 * Draws one piece by reading its state from the shared board, which decides on turns, links and
 * fills. A turn or a fill changes the board first and the picture after it. emptyCell() resets the
 * picture alone and leaves the board as it is.
 */
#include "minigames/amp_fixer/amp_cell.h"

#include "engine/build.h"
#include "engine/log.h"

namespace vantor {
namespace {

constexpr int fillFrames = 7;
constexpr int fillTag = 1;
constexpr float quarterTurn = 90;
constexpr float turnSeconds = 0.15f;

/// By Side.
constexpr std::array<Point, 4> sparkOffsets{{{-17, 0}, {0, 17}, {17, 0}, {0, -17}}};

} // namespace

AmpCell::AmpCell(AmpBoard& board, int cellIndex) : board_(board), cellIndex_(cellIndex) {
    fullImage_ = add(frameSprite(frameName(fillFrames - 1)).anchor(0, 0).visible(false));
    setFrame(frameName(0));
    setPosition({48 * AmpBoard::columnOf(cellIndex) + 72, 48 * AmpBoard::rowOf(cellIndex) + 8});
    setRotation(quarterTurn * static_cast<float>(piece().rotationSteps));
}

std::string AmpCell::frameName(int frame, bool forward) const {
    // The second character of each pair is for current that runs backwards: a corner entered at
    // its back side shows cell_a_3.png as frame 3.
    const char* strips = piece().type == CellType::straight ? "01" : "ca";
    return format("cell_%c_%d.png", strips[forward ? 0 : 1], frame);
}

Point AmpCell::sparkPoint() const {
    return position() + sparkOffsets[static_cast<size_t>(piece().exitSide())];
}

float AmpCell::sparkAngle() const {
    // Top is angle 0, so an exit on the right gives 90 and one on the left -90.
    return quarterTurn *
           static_cast<float>(static_cast<int>(piece().exitSide()) - static_cast<int>(Side::top));
}

void AmpCell::rotateRight() {
    board_.rotateRight(cellIndex_);
    emptyCell();
    setScale(1.1f);
    runAction(act::spawn(act::rotateBy(turnSeconds, quarterTurn), act::scaleTo(turnSeconds, 1)));
}

void AmpCell::startFillSchedule(float delay) {
    scheduleOnce(&AmpCell::fillCell, delay);
}

void AmpCell::cancelFillSchedule() {
    unschedule(&AmpCell::fillCell);
}

void AmpCell::emptyCell() {
    logLine("Empty cell %d", cellIndex_);
    // The fill must stop first, or its delayed step would show the full picture on an emptied
    // piece.
    stopActionByTag(fillTag);
    setFrame(frameName(0));
    fullImage_->setVisible(false);
    logLine("Cell end image visible = %d", fullImage_->isVisible());
}

void AmpCell::fillCell() {
    // The piece may have been turned while the fill was waiting; the board then refuses it.
    if (!board_.fill(cellIndex_))
        return;
    logLine("Filling cell %d", cellIndex_);
    std::vector<std::string> frames(fillFrames);
    for (int frame = 0; frame < fillFrames; ++frame)
        frames[frame] = frameName(frame, piece().flowsForward());
    Action showFull = act::sequence(act::delay(0.25f), act::call([this] {
                                        logLine("Showing end image %d", cellIndex_);
                                        fullImage_->setVisible(true);
                                    }));
    runAction(act::spawn(act::animate(std::move(frames), 0.05f), std::move(showFull)), fillTag);
}

} // namespace vantor
