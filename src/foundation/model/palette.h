// The colours that items, hair and skin come in.
#pragma once

#include "engine/geometry.h"

namespace vantor {

inline constexpr int paletteSize = 10;
/// The colour index of something that comes in one colour only.
inline constexpr int noColour = -1;

/// Furniture and clothes. An index outside the palette gives yellow.
Colour getColourForIndex(int index);
/// Hair and beards. An index outside the palette gives yellow.
Colour getHairColourForIndex(int index);
/// An index outside the palette gives white.
Colour getSkinColourForIndex(int index);

/// The people of the minigames come in six of the hair colours and six of the skin tones.
inline constexpr int papPaletteSize = 6;
Colour getPapHairColourForIndex(int index);
Colour getPapSkinColourForIndex(int index);

} // namespace vantor
