#include "hud/common/item_pictures.h"

#include "foundation/ui/build.h"

#include <array>

namespace vantor {
namespace {

/// Which of the avatar's frames displays a clothing layer, and where it stands in its cell.
struct Display {
    const char* stem;
    int frame;
    Point offset;
};

constexpr std::array<Display, ClothingLayer::count> displays{{
    {"shoe", 4, {0, 0}},
    {"bottom", 4, {-6, -7}},
    {"hair", 4, {0, -11}},
    {"top", 4, {-3, -4}},
    {"eyes", 2, {-12, 0}},
    {"big_mouth", 2, {0, 0}},
    {"head", 4, {-9, 0}},
    {"Big_watch", 4, {0, 0}},
}};

constexpr Point secondLegOffset{11, 5};

Colour tint(Colour own, bool locked) {
    return locked ? colours::black : own;
}

} // namespace

Build<Sprite> houseItemPicture(const HouseItem& item, bool locked) {
    return frameSprite(format("%d_%d.png", item.layerId, item.plistIndex - 1))
        .anchor(0, 0)
        .colour(tint(item.colour, locked));
}

Build<Node> expansionPicture(int size, bool locked) {
    return group().with(sprite("shop_item_expand.png")
                            .scale(0.5f)
                            .anchor(0.5f, 0)
                            .at(25, 0)
                            .colour(tint(colours::white, locked)),
                        label(Font::body, format("%d", size)).scale(0.8f).anchor(0.5f, 0).at(25, -5));
}

Build<Node> clothingPicture(const ClothingItem& item, bool locked, Dummy legs) {
    const Display& display = displays.at(item.layerId);
    const auto garment = [&](Point shift) {
        return frameSprite(format("%s_%d_%d.png", display.stem, item.plistIndex, display.frame))
            .anchor(0, 0)
            .at(display.offset + shift)
            .colour(tint(item.colour, locked));
    };
    const auto dummy = [&](const char* picture, float x) {
        return sprite(picture).anchor(0.5f, 0).at(x, 0).colour(tint(colours::white, locked));
    };

    Build<Node> picture = group();
    if (item.layerId == ClothingLayer::tops)
        return picture.with(dummy("top_holder.png", 36), garment({}));
    if (item.layerId != ClothingLayer::bottoms)
        return picture.with(garment({}));

    picture.with(dummy("character_leg_holder_bottom.png", legs.legsX));
    if (!item.isSkirt)
        picture.with(garment(secondLegOffset));
    picture.with(garment({}));
    if (legs.waistOver)
        picture.with(dummy("character_leg_holder_top.png", 34));
    return picture;
}

Build<Node> skinTonePicture(int tone) {
    const Point offset = displays[ClothingLayer::glasses].offset + Point(0, -8);
    return group().with(
        frameSprite("base_0_4.png").anchor(0, 0).at(offset).colour(getSkinColourForIndex(tone)));
}

} // namespace vantor
