/*
 * Turns a player's stored choices into indexes and tints that the figure can be built from, and
 * answers from the resulting indexes how trousers and hair affect the layering.
 */
#include "world/avatar/avatar_look.h"

#include "foundation/model/palette.h"
#include "foundation/model/player.h"

namespace vantor {
namespace {

constexpr int nothing = -1;

// Checks the upper end only: with 35 shirts, 35 becomes the fallback 11, while -1 passes through
// and means that nothing is worn.
int knownOr(int index, int count, int fallback) {
    return index < count ? index : fallback;
}

Colour tint(int colourIndex, Colour (*palette)(int) = getColourForIndex) {
    return colourIndex >= 0 ? palette(colourIndex) : colours::white;
}

} // namespace

AvatarLook AvatarLook::of(const Player& star) {
    AvatarLook look;
    look.skinTint = getSkinColourForIndex(star.skinColour);
    look.shirt = {knownOr(star.shirt, 35, 11), tint(star.shirtColour)};
    look.trousers = {knownOr(star.trousers, 15, 2), tint(star.trousersColour)};
    look.shoes = {knownOr(star.shoes, 14, 0), tint(star.shoesColour)};
    look.eyes = {knownOr(star.eyes, 18, 12), tint(star.eyesColour)};
    look.mouth = {knownOr(star.mouth, 13, 5), tint(star.mouthColour, getHairColourForIndex)};
    look.handAcc = {knownOr(star.handAcc, 14, nothing), tint(star.handAccColour)};
    look.headAcc = {knownOr(star.headAcc, 10, nothing), tint(star.headAccColour)};
    // The index has to be set before the tint, because isHatHair() reads it to choose between the
    // clothes palette and the hair palette.
    look.hair.index = knownOr(star.hair, 25, star.isMale ? 6 : 3);
    look.hair.tint = tint(star.hairColour, look.isHatHair() ? getColourForIndex : getHairColourForIndex);
    return look;
}

bool AvatarLook::isSkirt() const {
    return trousers.index >= 10 && trousers.index <= 13;
}

bool AvatarLook::isHatHair() const {
    return hair.index == 15 || hair.index == 16 || hair.index == 19 || hair.index == 20;
}

bool AvatarLook::liftsGlasses() const {
    return hair.index == 21;
}

} // namespace vantor
