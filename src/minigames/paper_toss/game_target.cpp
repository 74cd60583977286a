/*
 * Lays the two halves of a bin on the same spot and measures the bin from the back one. That works
 * because back is declared before bin, and so is built first.
 */
#include "minigames/paper_toss/game_target.h"

#include "engine/build.h"

namespace vantor {
namespace {

Ref<Sprite> half(const std::string& file, Point top, float scale) {
    return sprite(file).anchor(0.5f, 1).at(top).scale(scale);
}

} // namespace

GameTarget::GameTarget(BinId id, const char* name, Point top, float scale)
    : back(half(format("%s_1.png", name), top, scale)), front(half(format("%s_0.png", name), top, scale)),
      bin(id, top, scale, back->contentSize()) {}

void GameTarget::doRattleAnimation() const {
    const Point hop{0, 10 * bin.scale};
    for (const Ref<Sprite>& picture : {back, front}) {
        // The turns add up to 0 and the hop is undone, so both halves end where they began and
        // stay aligned. At scale 0.6 the hop is 6 high.
        picture->runAction(
            act::sequence(act::rotateBy(0.1f, 5), act::rotateBy(0.2f, -10), act::rotateBy(0.1f, 5)));
        picture->runAction(act::sequence(act::moveBy(0.1f, hop), act::moveBy(0.1f, -hop)));
    }
}

} // namespace vantor
