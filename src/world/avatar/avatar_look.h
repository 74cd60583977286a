// What a star wears, as pictures that exist and the colours to tint them with.
#pragma once

#include "engine/geometry.h"

namespace vantor {

class Player;

struct AvatarLook {
    struct Piece {
        /// In its catalogue; negative when nothing is worn.
        int index = 0;
        Colour tint;

        bool operator==(const Piece&) const = default;
    };

    /// An index beyond its catalogue gives way to a default.
    static AvatarLook of(const Player& star);

    bool isSkirt() const;
    /// A hat covers the glasses, and comes in the colours of clothes.
    bool isHatHair() const;
    bool liftsGlasses() const;

    bool operator==(const AvatarLook&) const = default;

    Colour skinTint;
    Piece shirt;
    Piece trousers;
    Piece hair;
    Piece shoes;
    Piece eyes;
    Piece mouth;
    /// The watch.
    Piece handAcc;
    /// The glasses.
    Piece headAcc;
};

} // namespace vantor
