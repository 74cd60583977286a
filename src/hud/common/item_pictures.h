// How goods are displayed, in the shop, the wardrobe and the level-up pop-up.
#pragma once

#include "engine/build.h"
#include "foundation/model/clothing_item.h"
#include "foundation/model/house_item.h"
#include "foundation/model/house_item_tileset.h"

namespace vantor {

// Each is positioned by its bottom left corner and shows the item's own colour; a locked one is a silhouette.

/// About 48 x 52.
Build<Sprite> houseItemPicture(const HouseItem& item, bool locked = false);
/// 50 wide: a house with the size on its front.
Build<Node> expansionPicture(int size, bool locked = false);
/// How a clothing layer's pictures sit in the wardrobe's 80-wide cells, and whether its grid offers to take
/// the layer off.
const HouseItemTileset& clothingTileset(int layer);
/// Where bottoms stand on the dummy's legs, and whether its waist is drawn over them.
struct Dummy {
    float legsX = 35;
    bool waistOver = true;
};
/// 80 wide. Tops and bottoms come on a dummy.
Build<Node> clothingPicture(const ClothingItem& item, bool locked = false, Dummy legs = {});
/// 80 wide: a head in one of the skin tones.
Build<Node> skinTonePicture(int tone);

} // namespace vantor
