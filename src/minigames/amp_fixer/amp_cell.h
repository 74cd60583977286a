// The picture of one cable piece: it turns, fills with current and empties.
#pragma once

#include "engine/sprite.h"
#include "minigames/amp_fixer/amp_board.h"

namespace vantor {

class AmpCell : public Sprite {
public:
    static constexpr const char* sheet = "amp_cells.plist";

    /// Shows a piece of `board`, which must outlast it.
    AmpCell(AmpBoard& board, int cellIndex);

    int cellIndex() const { return cellIndex_; }
    const AmpPiece& piece() const { return board_.piece(cellIndex_); }
    /// Where the current leaves the piece, in the parent's space, and in which direction.
    Point sparkPoint() const;
    float sparkAngle() const;

    void rotateRight();
    void startFillSchedule(float delay);
    void cancelFillSchedule();
    void emptyCell();

private:
    void fillCell();
    std::string frameName(int frame, bool forward = true) const;

    AmpBoard& board_;
    int cellIndex_;
    Ref<Sprite> fullImage_;
};

} // namespace vantor
