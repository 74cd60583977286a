/*
 * Draws a look at random as a set of small numbers, then builds sprites from it by putting those
 * numbers into frame names. The look holds no pictures, so one value can give its body, head and
 * face at different times and they still match.
 */
#include "minigames/frame/crowd_scene_wardrobe_object.h"

#include "foundation/model/palette.h"
#include "foundation/platform/random.h"

namespace vantor {
namespace {

// Each count is an exclusive bound: 5 heads means indices 0 to 4, and the sheet needs those frames
// under both prefixes.
constexpr int heads = 5;
constexpr int hairStyles = 4;
constexpr int bodies = 4;
constexpr int shoes = 6;

// The bottom left anchor lays a part's corner on the corner of the base it joins.
Build<Sprite> part(const std::string& frame) {
    return frameSprite(frame).anchor(0, 0);
}

} // namespace

CrowdSceneWardrobeObject CrowdSceneWardrobeObject::random() {
    return {.isMale = strongRandomBelow(2) == 1,
            .headIndex = strongRandomBelow(heads),
            .hairIndex = strongRandomBelow(hairStyles),
            .bodyIndex = strongRandomBelow(bodies),
            .shoeIndex = strongRandomBelow(shoes),
            .skinIndex = strongRandomBelow(papPaletteSize),
            .hairColourIndex = strongRandomBelow(papPaletteSize)};
}

Build<Sprite> CrowdSceneWardrobeObject::body() const {
    return frameSprite("base_0.png")
        .colour(getPapSkinColourForIndex(skinIndex))
        .with(part(format("%sbody_%d.png", prefix(), bodyIndex)), part(format("shoe_%d.png", shoeIndex)));
}

Build<Sprite> CrowdSceneWardrobeObject::head() const {
    return frameSprite("base_1.png")
        .colour(getPapSkinColourForIndex(skinIndex))
        .with(part(format("%shair_%d.png", prefix(), hairIndex))
                  .colour(getPapHairColourForIndex(hairColourIndex)));
}

Build<Sprite> CrowdSceneWardrobeObject::face(FanFace expression) const {
    return part(faceFrame(expression));
}

EngineString CrowdSceneWardrobeObject::faceFrame(FanFace expression) const {
    // The expression's place in the enum ends the name: male, head 3, delighted gives
    // m_head_3_2.png.
    return format("%shead_%d_%d.png", prefix(), headIndex, expression);
}

} // namespace vantor
