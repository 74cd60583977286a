// The little tag under everything in the shop and the wardrobe: a price, "Owned", or what keeps it locked.
#pragma once

#include "engine/build.h"

namespace vantor {

struct PriceTag {
    enum class Kind { owned, locked, coins, cash };

    Kind kind = Kind::coins;
    EngineString caption;
    /// Written in red.
    bool tooDear = false;
    /// Long prices and words are set smaller.
    float textSize = 11;

    bool isLocked() const { return kind == Kind::locked; }
    bool operator==(const PriceTag&) const = default;
};

/// Anchored at its bottom left corner. A price is aligned as asked beside its emblem; words are centred.
Build<Sprite> priceTag(const PriceTag& tag, TextAlignment priceAlignment);
/// The tag alone, for a caption placed beside it.
const char* priceTagPicture(PriceTag::Kind kind);
/// White, or red for what the star cannot pay.
Colour priceTagInk(const PriceTag& tag);

} // namespace vantor
