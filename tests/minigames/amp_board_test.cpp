/*
 * Checks how current finds its way through a board of turnable pieces: where it stops, when each
 * piece fills, and when the board is won. Paths are written as letters, which cableOf turns into
 * cells with an entry and an exit side. boardWith builds a board around such a path and lay turns
 * its pieces into place. checkLinks then reports what should happen and after what delay, and fill
 * carries it out, so the tests need no clock.
 */
#include "foundation/platform/random.h"
#include "minigames/amp_levels.h"

#include <gmock/gmock.h>

namespace vantor::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Four quarter turns bring a piece back to where it began, so the limit ends the loop for a piece
// that can never open both sides.
void lay(AmpBoard& board, const std::vector<CableStep>& cable) {
    for (const CableStep& step : cable) {
        for (int turns = 0; turns < 4 && !step.isMadeBy(board.piece(step.cell)); ++turns)
            board.rotateRight(step.cell);
    }
}

/// A cable that follows `steps`, among straights that run from top to bottom.
AmpBoard boardWith(std::string_view steps) {
    AmpBoard::Pieces pieces;
    for (AmpPiece& piece : pieces)
        piece.rotationSteps = 1;
    for (const CableStep& step : cableOf(steps)) {
        // Sides are numbered left 0, up 1, right 2, down 3, so opposite sides are both even or
        // both odd. Left to right (0, 2) is a straight, and left to up (0, 1) is a corner.
        const bool bends = static_cast<int>(step.entry) % 2 != static_cast<int>(step.exit) % 2;
        pieces[step.cell].type = bends ? CellType::corner : CellType::straight;
    }
    AmpBoard board(pieces);
    lay(board, cableOf(steps));
    return board;
}

void fillUp(AmpBoard& board) {
    for (const AmpBoard::Fill& fill : board.checkLinks().fills)
        board.fill(fill.cell);
}

TEST(AmpBoard, EveryDealCanBeSolvedAlongItsLevel) {
    // Makes the deals repeatable, so a failure shows up again on the next run.
    fixRandom(1);
    for (int deal = 0; deal < 20 * AmpBoard::levelCount; ++deal) {
        const int level = deal % AmpBoard::levelCount;
        const std::vector<CableStep> cable = cableOf(ampSolutions[level]);
        AmpBoard board = AmpBoard::deal(level);
        lay(board, cable);
        // A quarter of a second for each piece and one more at the end: level 0 has 13 cells,
        // which makes 3.5 seconds.
        EXPECT_EQ(board.checkLinks().winDelay, 0.25f * static_cast<float>(cable.size() + 1)) << level;
    }
}

TEST(AmpBoard, TheCableStopsAtAClosedSideAndAtEveryEdge) {
    // Cells count upwards from 1 at the bottom left, four to a column. "rrr" stops at 5 because
    // the upright straight in 9 is closed on its left, and "rd" would leave through the bottom.
    // Even the last cell, 24, does not win when left to the right, since the solutions leave it
    // upwards.
    for (const auto& [steps, head] : {std::pair{"rrr", 5},
                                      {"rd", 1},
                                      {"rul", 2},
                                      {"ruuuu", 4},
                                      {"rrd", 5},
                                      {"rrrrrrr", 21},
                                      {"rrrrrruuur", 24}}) {
        const AmpBoard::Links links = boardWith(steps).checkLinks();
        EXPECT_EQ(links.head, head) << steps;
        EXPECT_FALSE(links.winDelay) << steps;
    }
}

TEST(AmpBoard, NewPiecesFillOneAfterAnotherBehindTheFullOnes) {
    AmpBoard board = boardWith("rrr");
    EXPECT_THAT(board.checkLinks().fills, ElementsAre(FieldsAre(1, 0.25f), FieldsAre(5, 0.5f)));
    fillUp(board);
    // Lays the upright straight in 9 flat, which joins it to the full pieces 1 and 5. Its delay
    // starts again at 0.25, as full pieces take no time.
    board.rotateRight(9);
    const AmpBoard::Links links = board.checkLinks();
    EXPECT_THAT(links.fills, ElementsAre(FieldsAre(9, 0.25f)));
    EXPECT_EQ(links.sparkDelay, 0.5f);
}

TEST(AmpBoard, ALongWayRoundWinsTooAndTakesAtMostFiveSeconds) {
    // The path has 23 cells, which would take 24 quarters, or 6 seconds, without the limit.
    EXPECT_EQ(boardWith("ruuurdddruuurdddrruluruu").checkLinks().winDelay, 5);
}

TEST(AmpBoard, TurningAPieceCutsOffWhatLiesBehindIt) {
    AmpBoard board = boardWith("rrurr"); // 1, 5, 6, 10
    fillUp(board);
    // The corner in 6 was open below and to the right, and is now open below and to the left.
    // Turning also empties it, which is why it has to fill again.
    board.rotateRight(6);
    EXPECT_FALSE(board.fill(6)) << "a fill that was still pending";

    // The corner still takes the current from below, and now sends it to the left.
    const AmpBoard::Links links = board.checkLinks();
    EXPECT_THAT(links.dropped, ElementsAre(10));
    EXPECT_THAT(links.fills, ElementsAre(FieldsAre(6, 0.25f)));
    EXPECT_EQ(board.piece(links.head).exitSide(), Side::left);
    EXPECT_FALSE(board.piece(10).isFilled);
    // The first checkLinks has already emptied 10, so a second call has nothing left to drop.
    EXPECT_THAT(board.checkLinks().dropped, IsEmpty());
}

} // namespace
} // namespace vantor::test
