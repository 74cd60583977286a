/*
 * Turns small colour indexes into colours by lookup in three fixed tables. Each lookup checks its
 * range first, so noColour or any other index outside gets a fallback colour instead of a read
 * beyond the array. The two minigame lookups reuse the hair and skin tables and accept only six
 * indexes.
 */
#include "foundation/model/palette.h"

#include <array>

namespace vantor {
namespace {

using Palette = std::array<Colour, paletteSize>;

// A star's look holds positions in these tables, so moving an entry would recolour stars that
// already exist.
constexpr Palette general{{{255, 255, 255},
                           {60, 60, 60},
                           {200, 25, 25},
                           {227, 156, 33},
                           {255, 242, 39},
                           {107, 218, 39},
                           {25, 218, 198},
                           {43, 102, 223},
                           {169, 33, 213},
                           {237, 39, 216}}};
constexpr Palette hair{{{250, 240, 159},
                        {78, 51, 22},
                        {241, 123, 19},
                        {255, 254, 202},
                        {109, 62, 21},
                        {34, 6, 0},
                        {134, 39, 99},
                        {111, 186, 45},
                        {202, 20, 20},
                        {41, 153, 211}}};
constexpr Palette skin{{{250, 250, 250},
                        {225, 173, 164},
                        {239, 214, 189},
                        {226, 185, 143},
                        {227, 194, 124},
                        {204, 132, 67},
                        {165, 102, 56},
                        {133, 79, 44},
                        {95, 51, 33},
                        {65, 23, 6}}};
// Positions in `skin`, not colours: index 4 leads to skin[6], which is {165, 102, 56}. Each must
// stay below paletteSize, because only the index into this list is checked.
constexpr std::array<int, papPaletteSize> papSkinTones{1, 2, 3, 4, 6, 7};
constexpr Colour yellow{255, 255, 0};

bool within(int index, int size) {
    return index >= 0 && index < size;
}

} // namespace

Colour getColourForIndex(int index) {
    return within(index, paletteSize) ? general[index] : yellow;
}

Colour getHairColourForIndex(int index) {
    return within(index, paletteSize) ? hair[index] : yellow;
}

Colour getSkinColourForIndex(int index) {
    return within(index, paletteSize) ? skin[index] : colours::white;
}

// Uses the first six hair entries directly, without a list like papSkinTones.
Colour getPapHairColourForIndex(int index) {
    return within(index, papPaletteSize) ? hair[index] : yellow;
}

Colour getPapSkinColourForIndex(int index) {
    return within(index, papPaletteSize) ? skin[papSkinTones[index]] : colours::white;
}

} // namespace vantor
