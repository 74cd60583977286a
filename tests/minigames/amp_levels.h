// The solution of each of the amp fixer's levels, for tests that solve them.
#pragma once

#include "minigames/amp_fixer/amp_board.h"

#include <string_view>

namespace vantor::test {

/// Each goes from the start to the end, one letter for each step: right, left, up or down.
inline constexpr std::array<std::string_view, AmpBoard::levelCount> ampSolutions{
    "rruuurddrrruuu",   "rrrrululurrrru", "rurrdruurdruuu",
    "ruuurdrddrruuruu", "rrruuurrddruuu", "rurururdrddruuuu"};

struct CableStep {
    int cell;
    Side entry;
    Side exit;

    bool isMadeBy(const AmpPiece& piece) const { return piece.isOpen(entry) && piece.isOpen(exit); }
};

inline std::vector<CableStep> cableOf(std::string_view steps) {
    constexpr std::string_view letters = "lurd"; // by Side
    constexpr std::array strides{-AmpBoard::rows, 1, AmpBoard::rows, -1};
    std::vector<CableStep> cable;
    int cell = 1;
    for (size_t i = 1; i < steps.size(); ++i) {
        const size_t out = letters.find(steps[i]);
        cable.push_back(
            {cell, static_cast<Side>((letters.find(steps[i - 1]) + 2) % 4), static_cast<Side>(out)});
        cell += strides[out];
    }
    return cable;
}

} // namespace vantor::test
