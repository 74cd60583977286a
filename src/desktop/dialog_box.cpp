#include "desktop/dialog_box.h"

namespace vantor::desktop {
namespace {

constexpr float corner = 24;
constexpr float pictureSide = 96;

/// Where the three slices of a side begin, and where the last one ends.
std::array<float, 4> cuts(float side) {
    return {0, corner, side - corner, side};
}

} // namespace

Build<Node> dialogBox(Size size) {
    // Even sides keep the slices of a centred box on whole pixels, where no seam shows between them.
    const auto even = [](float side) { return 2 * std::ceil(std::max(side / 2, corner)); };
    Build<Node> box = group().anchor(0.5f, 0.5f);
    box->setContentSize({even(size.width), even(size.height)});

    const auto source = cuts(pictureSide);
    const auto across = cuts(box->contentSize().width);
    const auto down = cuts(box->contentSize().height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect part{source[column], source[row], source[column + 1] - source[column],
                            source[row + 1] - source[row]};
            box->add(sprite("dialog_box.png")
                         .anchor(0, 1)
                         .at(across[column], down.back() - down[row])
                         .scaleX((across[column + 1] - across[column]) / part.width)
                         .scaleY((down[row + 1] - down[row]) / part.height))
                ->setTextureRect(part);
        }
    }
    return box;
}

} // namespace vantor::desktop
