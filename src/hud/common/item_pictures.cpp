/*
 * Composes pictures of goods from sprites, tinted with the item's own colour, or black when
 * locked. For clothing, the layer id picks both a file stem and a row of sheet measures, which
 * become tilesets on first use and then place and scale each garment. Tops and bottoms are stacked
 * with the parts of a dummy, so the order of adding decides what covers what.
 */
#include "hud/common/item_pictures.h"

#include "foundation/ui/build.h"

#include <array>

namespace vantor {
namespace {

/// The picture stem of each clothing layer in the avatar's sheet.
constexpr std::array<const char*, ClothingLayer::count> stems{
    {"shoe", "bottom", "hair", "top", "eyes", "big_mouth", "head", "Big_watch"}};

struct Sheet {
    int frame;
    Size cell;
    bool offersNone;
    Point offset;
};

// Rows are indexed by layer id, as the stems are, so both tables must keep the same order.
constexpr std::array<Sheet, ClothingLayer::count> sheets{{
    {4, {80, 60}, false, {0, 0}},
    {4, {80, 60}, false, {-6, -7}},
    {4, {80, 90}, true, {0, -11}},
    {4, {80, 60}, false, {-3, -4}},
    {2, {80, 90}, false, {-12, 0}},
    {2, {80, 90}, false, {0, 0}},
    {4, {80, 90}, true, {-9, 0}},
    {4, {80, 90}, true, {0, 0}},
}};
constexpr int itemsPerSheet = 12;

// Added to the sheet's offset: {-6, -7} puts the second leg at {5, -2}.
constexpr Point secondLegOffset{11, 5};

// A tint multiplies the picture's colours, so black leaves only the outline and white changes
// nothing.
Colour tint(Colour own, bool locked) {
    return locked ? colours::black : own;
}

} // namespace

Build<Sprite> houseItemPicture(const HouseItem& item, bool locked) {
    // The file name counts from one less than plistIndex: layer 2 with index 3 gives 2_2.png.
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

const HouseItemTileset& clothingTileset(int layer) {
    // Built once, in id order, and kept until the program ends, so the references handed out stay
    // good.
    static const ObjectArray<HouseItemTileset> tilesets = [] {
        ObjectArray<HouseItemTileset> made;
        for (int id = 0; id < ClothingLayer::count; ++id) {
            const Sheet& sheet = sheets[id];
            const auto tileset = make<HouseItemTileset>();
            tileset->initWithId(id, sheet.frame, sheet.cell, itemsPerSheet, "", sheet.offersNone,
                                sheet.offset, 1);
            made.push_back(tileset);
        }
        return made;
    }();
    // The layer must be at least 0 and below ClothingLayer::count.
    return *tilesets.at(layer);
}

Build<Node> clothingPicture(const ClothingItem& item, bool locked, Dummy legs) {
    const HouseItemTileset& sheet = clothingTileset(item.layerId);
    const auto garment = [&](Point shift, bool silhouette) {
        return frameSprite(format("%s_%d_%d.png", stems[item.layerId], item.plistIndex, sheet.tilesPerItem))
            .anchor(0, 0)
            .scale(sheet.scale)
            .at(sheet.offset + shift)
            .colour(tint(item.colour, silhouette));
    };
    // Placed by the middle of its bottom edge, while garments go by their left corner.
    const auto dummy = [&](const char* picture, float x) {
        return sprite(picture).anchor(0.5f, 0).at(x, 0).colour(tint(colours::white, locked));
    };

    Build<Node> picture = group();
    if (item.layerId == ClothingLayer::tops)
        return picture.with(dummy("top_holder.png", 36), garment({}, locked));
    if (item.layerId != ClothingLayer::bottoms)
        return picture.with(garment({}, locked));

    picture.with(dummy("character_leg_holder_bottom.png", legs.legsX));
    // The leg behind keeps its colour on a locked pair: only the front one is blacked out.
    if (!item.isSkirt)
        picture.with(garment(secondLegOffset, false));
    // Follows the second leg so as to cover it, and comes before the waist, which covers this in
    // turn.
    picture.with(garment({}, locked));
    if (legs.waistOver)
        picture.with(dummy("character_leg_holder_top.png", 34));
    return picture;
}

Build<Node> skinTonePicture(int tone) {
    // Borrows the glasses layer's offset and sits 8 lower.
    const Point offset = clothingTileset(ClothingLayer::glasses).offset + Point(0, -8);
    return group().with(
        frameSprite("base_0_4.png").anchor(0, 0).at(offset).colour(getSkinColourForIndex(tone)));
}

} // namespace vantor
