/*
 * Deals the puzzle, traces the current through it and times how the pieces fill. checkLinks() has
 * followCable() walk from the start and mark the entry side of each reached piece, then goes
 * through the chain to sort out what dropped and what has yet to fill. Its delays count from the
 * pieces already full, so the caller must report each fill through fill() as it happens.
 */
#include "minigames/amp_fixer/amp_board.h"

#include "engine/log.h"
#include "foundation/platform/random.h"

#include <algorithm>
#include <functional>

namespace vantor {
namespace {

constexpr int sides = 4;
constexpr float secondsPerFill = 0.25f;
constexpr float longestFillDelay = 5;

/// The cells along each level's solution.
const std::vector<int>& pathOf(int level) {
    static const std::array<std::vector<int>, AmpBoard::levelCount> paths{{
        {1, 5, 6, 7, 8, 12, 11, 10, 14, 18, 22, 23, 24},
        {1, 5, 9, 13, 14, 10, 11, 7, 8, 12, 16, 20, 24},
        {1, 2, 6, 10, 9, 13, 14, 15, 19, 18, 22, 23, 24},
        {1, 2, 3, 4, 8, 7, 11, 10, 9, 13, 17, 18, 19, 23, 24},
        {1, 5, 9, 10, 11, 12, 16, 20, 19, 18, 22, 23, 24},
        {1, 2, 6, 7, 11, 12, 16, 15, 19, 18, 17, 21, 22, 23, 24},
    }};
    return paths.at(level);
}

Side turned(Side side, int steps) {
    return static_cast<Side>((static_cast<int>(side) + steps) % sides);
}

/// Nothing leads back to the start, or on from the end.
std::optional<int> neighbour(int cell, Side side) {
    if (cell == AmpBoard::startCell)
        return 1;
    if (cell == AmpBoard::endCell)
        return {};
    const auto only = [](bool exists, int next) { return exists ? std::optional(next) : std::nullopt; };
    switch (side) {
    case Side::left: return only(AmpBoard::columnOf(cell) > 1, cell - AmpBoard::rows);
    case Side::right: return only(AmpBoard::columnOf(cell) < AmpBoard::columns, cell + AmpBoard::rows);
    case Side::bottom: return only(AmpBoard::rowOf(cell) > 1, cell - 1);
    // The end sits above cell 24, so 24 leads up to 25, while 4 leads nowhere although cell 5
    // exists at the foot of the next column.
    default: return only(AmpBoard::rowOf(cell) < AmpBoard::rows || cell + 1 == AmpBoard::endCell, cell + 1);
    }
}

/// A path runs straight through a cell that it enters and leaves by the same stride.
CellType typeAlong(const std::vector<int>& path, size_t place) {
    // The start feeds cell 1 from the left and the end lies above cell 24, hence the strides of 4
    // and 1 at the ends. In the path 1, 5, 6, cell 1 has strides 4 and 4 and is straight; cell 5
    // has 4 and 1 and is a corner.
    const int strideIn = place == 0 ? AmpBoard::rows : path[place] - path[place - 1];
    const int strideOut = place + 1 == path.size() ? 1 : path[place + 1] - path[place];
    return strideIn == strideOut ? CellType::straight : CellType::corner;
}

} // namespace

Side AmpPiece::frontSide() const {
    return turned(Side::left, rotationSteps);
}

Side AmpPiece::backSide() const {
    return turned(type == CellType::straight ? Side::right : Side::bottom, rotationSteps);
}

AmpBoard AmpBoard::deal(int level) {
    Pieces pieces;
    for (AmpPiece& piece : pieces) {
        piece.type = randomBelow(2) == 0 ? CellType::straight : CellType::corner;
        piece.rotationSteps = strongRandomBelow(sides);
    }
    const std::vector<int>& path = pathOf(level);
    for (size_t place = 0; place < path.size(); ++place)
        pieces[path[place]].type = typeAlong(path, place);
    return AmpBoard(pieces);
}

AmpBoard::AmpBoard(const Pieces& pieces) : pieces_(pieces) {
    pieces_[startCell] = pieces_[endCell] = AmpPiece();
    pieces_[startCell].entrySide = Side::left;
    // One turn stands the end upright, open at the bottom towards cell 24.
    rotateRight(endCell);
}

void AmpBoard::rotateRight(int cell) {
    AmpPiece& piece = pieces_[cell];
    piece.rotationSteps = (piece.rotationSteps + 1) % sides;
    // chain_ keeps the cell, so that the next check can report it as dropped or fill it again.
    piece.entrySide.reset();
    piece.isFilled = false;
}

bool AmpBoard::fill(int cell) {
    AmpPiece& piece = pieces_[cell];
    if (piece.isFilled || !piece.entrySide)
        return false;
    piece.isFilled = true;
    return true;
}

int AmpBoard::followCable() {
    // Links are wiped first, so that a cell the cable no longer reaches is left without an entry
    // side.
    for (const int cell : chain_)
        pieces_[cell].entrySide.reset();

    // A piece has two open sides, so the cable can neither fork nor run into itself.
    for (int cell = startCell;;) {
        logLine("Index = %d", cell);
        const Side exit = pieces_[cell].exitSide();
        const Side entry = turned(exit, 2);
        const std::optional<int> next = neighbour(cell, exit);
        if (!next || !pieces_[*next].isOpen(entry))
            return cell;
        cell = *next;
        pieces_[cell].entrySide = entry;
        if (std::ranges::find(chain_, cell) == chain_.end())
            chain_.push_back(cell);
    }
}

AmpBoard::Links AmpBoard::checkLinks() {
    Links links;
    links.head = followCable();

    const auto isLinked = [this](int cell) { return pieces_[cell].entrySide.has_value(); };
    const auto full =
        std::ranges::count_if(chain_, [&](int cell) { return isLinked(cell) && pieces_[cell].isFilled; });
    float wait = 0;
    int place = 0;
    for (const int cell : chain_) {
        ++place;
        if (!isLinked(cell)) {
            pieces_[cell].isFilled = false;
            links.dropped.push_back(cell);
        } else if (!pieces_[cell].isFilled) {
            // With three of five linked cells full, the fourth waits 0.25 s and the fifth 0.5 s,
            // and the sparks follow at 0.75 s. The floor of zero serves an empty cell that stands
            // ahead of full ones.
            wait = std::max(static_cast<float>(place - full), 0.0f) * secondsPerFill;
            const float delay = std::min(wait, longestFillDelay);
            if (cell == endCell)
                links.winDelay = delay;
            else
                links.fills.push_back({cell, delay});
        }
    }
    links.sparkDelay = wait + secondsPerFill;
    // Dropped cells leave only now, after being reported, so the next check does not report them
    // again.
    std::erase_if(chain_, std::not_fn(isLinked));
    return links;
}

} // namespace vantor
