/*
 * Looks up a picture and the space for its caption by the tag's kind, then fits the caption into
 * that space. The full tag and the bare picture share one lookup, so they agree.
 */
#include "hud/common/price_tag.h"

#include "foundation/ui/build.h"

namespace vantor {
namespace {

constexpr Colour tooDearRed{230, 67, 67};
constexpr float captionRight = 49;

struct TagStyle {
    const char* picture;
    float captionLeft;
    bool hasEmblem;
};

TagStyle styleOf(PriceTag::Kind kind) {
    switch (kind) {
    case PriceTag::Kind::owned: return {"shop_price_blank.png", 2, false};
    case PriceTag::Kind::locked: return {"shop_price_level_2.png", 2, false};
    case PriceTag::Kind::cash: return {"shop_price_cash.png", 15, true};
    default: return {"shop_price_coin.png", 11, true};
    }
}

} // namespace

const char* priceTagPicture(PriceTag::Kind kind) {
    return styleOf(kind).picture;
}

Colour priceTagInk(const PriceTag& tag) {
    return tag.tooDear ? tooDearRed : colours::white;
}

Build<Sprite> priceTag(const PriceTag& tag, TextAlignment priceAlignment) {
    const TagStyle style = styleOf(tag.kind);
    // Cash leaves 49 - 15 = 34 for the caption, coins 38 and the plain tags 47.
    const float room = captionRight - style.captionLeft;
    // Serves as both the anchor and the part of the room to skip: a centred coin price sits at 11
    // + 19 = 30, a left-aligned one starts at 11.
    const float share = style.hasEmblem && priceAlignment == TextAlignment::left ? 0 : 0.5f;
    return sprite(style.picture)
        .anchor(0, 0)
        .with(plainLabel(tag.caption, tag.textSize)
                  .colour(priceTagInk(tag))
                  .fit(room)
                  .anchor(share, 0.5f)
                  .at(style.captionLeft + share * room, 8.5f));
}

} // namespace vantor
