// The amp fixer's puzzle: cable pieces to be turned until they link the input to the output.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace vantor {

/// In clockwise order.
enum class Side { left, top, right, bottom };
enum class CellType { straight, corner };

struct AmpPiece {
    /// Unturned, a piece is open on the left, and on the right if straight or at the bottom if a corner.
    Side frontSide() const;
    Side backSide() const;
    bool isOpen(Side side) const { return side == frontSide() || side == backSide(); }

    /// These two need a linked piece.
    bool flowsForward() const { return entrySide == frontSide(); }
    Side exitSide() const { return flowsForward() ? backSide() : frontSide(); }

    CellType type = CellType::straight;
    /// Quarter turns clockwise, 0 to 3.
    int rotationSteps = 0;
    /// Where the current comes in; empty while the piece is not linked.
    std::optional<Side> entrySide;
    bool isFilled = false;
};

/// Cells 1 to 24 run up each column, from the left. The start lies left of cell 1, the end above cell 24.
class AmpBoard {
public:
    static constexpr int columns = 6;
    static constexpr int rows = 4;
    static constexpr int startCell = 0;
    static constexpr int endCell = columns * rows + 1;
    static constexpr int levelCount = 6;

    using Pieces = std::array<AmpPiece, endCell + 1>;

    struct Fill {
        int cell;
        float delay;
    };

    /// What a check found, with the seconds after which each thing is to be shown.
    struct Links {
        std::vector<int> dropped;
        std::vector<Fill> fills;
        /// The last cell that the current reaches.
        int head = startCell;
        float sparkDelay = 0;
        /// When the end is reached.
        std::optional<float> winDelay;
    };

    /// The level's path can be solved; every other piece, and every rotation, is left to chance.
    static AmpBoard deal(int level);
    /// The start and the end need not be given.
    explicit AmpBoard(const Pieces& pieces);

    /// Both count from 1.
    static int columnOf(int cell) { return (cell - 1) / rows + 1; }
    static int rowOf(int cell) { return (cell - 1) % rows + 1; }

    const AmpPiece& piece(int cell) const { return pieces_[cell]; }
    /// A quarter turn clockwise, which empties the piece and unlinks it until the next check.
    void rotateRight(int cell);
    /// False for a piece that is full already or no longer linked.
    bool fill(int cell);
    Links checkLinks();

private:
    /// Links every piece that the current reaches, and returns the last.
    int followCable();

    Pieces pieces_;
    /// The linked cells in the order in which they joined, without the start.
    std::vector<int> chain_;
};

} // namespace vantor
