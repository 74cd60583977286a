// The five kinds of rubbish: how each looks and sounds, and the bin that it belongs in.
#pragma once

#include "minigames/paper_toss/bin.h"

#include <array>

namespace vantor {

struct Rubbish {
    const char* picture;
    BinId bin;
    /// Names the sounds of floor and rim.
    const char* material;
    const char* goalSound;
    const char* missSound;
};

inline constexpr std::array<Rubbish, 5> rubbishKinds{{
    {"paper_paper_0.png", BinId::green, "Paper", "Paper Sm Bin 01.mp3", "Paper Big Bin 01.mp3"},
    {"paper_can_0.png", BinId::red, "Can", "Can Med Bin 01.mp3", "Can Big Bin 01.mp3"},
    {"paper_can_1.png", BinId::red, "Tin", "Tin Med Bin 01.mp3", "Tin Big Bin 01.mp3"},
    {"paper_bottle_0.png", BinId::blue, "Blue Bottle", "Blue Bottle Big Bin 01.mp3",
     "Blue Bottle Sm Bin 01.mp3"},
    {"paper_bottle_1.png", BinId::blue, "Plastic Bottle", "Plastic Bottle Big Bin 01.mp3",
     "Plastic Sm Big Bin 01.mp3"},
}};

} // namespace vantor
