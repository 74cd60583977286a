/*
 * Shows one row of goods at a time and passes a tap on to the house. Every row is built the same
 * way: beginRow empties the list, then each cell is added along with its item, so that a cell's
 * place in the row is also its index in items_. A tap is turned back into that index and leads to
 * a purchase, an expansion, a notice or the row of colours. After a purchase or a change of level
 * the row is built again, not patched.
 */
#include "hud/home/decor_hud_layer.h"

#include "core/app_core_layer.h"
#include "hud/common/item_pictures.h"
#include "hud/home/offers.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

/// In the order of ShopType; the last one leads to the purchase screen.
constexpr std::array tabPictures{
    "shop_icon_instruments.png", "shop_icon_furniture.png", "shop_icon_upable.png", "shop_icon_poster.png",
    "shop_icon_doors.png",       "shop_icon_windows.png",   "shop_icon_walls.png",  "shop_icon_floors.png",
    "shop_icon_upgrade.png",     "shop_icon_dollars.png",
};

// Cell n starts at 25 + 53n. Both addCell and listTapped count on this, so placing and hit-testing
// must change together.
constexpr int margin = 25;
constexpr int cellWidth = 53;
constexpr Point cornerPosition{456, 99};
/// Every caption of the colours of an item, whatever its length.
constexpr float colourTextSize = 11;
/// A table-like item that the shop keeps back, whatever its record says.
constexpr int withdrawnIndex = 9;

bool isForSale(const HouseItem& item) {
    const bool withdrawn = item.layerId == HouseLayer::tableLike && item.plistIndex == withdrawnIndex;
    return !item.shopIgnore && !item.isRubbish() && !withdrawn;
}

// An interactive item without a colour is counted by what stands in the house; the others are
// counted by what lies in its storage, where the colour tells variants apart.
int ownedCount(const HouseItem& item) {
    if (item.hasInteractions && item.colourIndex == noColour)
        return house().findItemInHouseAtLayer(item.layerId, item.plistIndex);
    return house().itemInHouseStorageIndex(item.plistIndex, item.layerId, item.colourIndex);
}

} // namespace

bool DecorHUDLayer::init() {
    addPurchaseBar(148, onPress(&DecorHUDLayer::purchaseBarButtonPressed));
    addBackground("shop_background.png");
    addScrollList({480, 75}, {240, 37.5f}, 4);
    addTabs(tabPictures, 98, 75);
    return true;
}

// A row made at an older level is rebuilt. The check for an empty row matters before setup has
// run, and because resetAfterBuy reads the first item when colours are on show.
void DecorHUDLayer::activate() {
    Counter::activate();
    list().reset();
    // A level reached under a pop-up, or while an item was being placed, unlocks goods in the row.
    if (rowLevel_ != core().player->fameLevel && !items_.empty())
        resetAfterBuy();
}

void DecorHUDLayer::setup() {
    shopTabButtonPressed(ShopType::instruments);
}

// All cells of a colour row are the same item, so the first one is enough to rebuild it. Its two
// numbers are passed by value and survive the clearing of items_.
void DecorHUDLayer::resetAfterBuy() {
    if (showsColours_)
        makeColourMenuForIndex(items_.front()->plistIndex, items_.front()->layerId);
    else
        shopTabButtonPressed(type_);
}

void DecorHUDLayer::shopTabButtonPressed(int tab) {
    // The last tab has no row of its own. Leaving before type_ is set keeps the current row and
    // its tab as they were.
    if (tab > ShopType::expansions) {
        purchaseBarButtonPressed();
        return;
    }
    type_ = tab;
    showTabSelected(tab);
    if (tab == ShopType::expansions)
        makeMenuForExpansion();
    else
        makeMenuForType(tab);
}

void DecorHUDLayer::purchaseBarButtonPressed() {
    if (tutorialRefusesPurchases(AlertId::tutorialShopPurchase))
        return;
    // The shop is closed first, after the tutorial has had its say, so a refusal leaves it open.
    closeButtonPressed();
    house().showInAppHUD();
}

void DecorHUDLayer::closeButtonPressed() {
    house().hideShopHUD();
    house().showMenuHUD();
}

void DecorHUDLayer::makeMenuForType(int type) {
    const Player& star = *core().player;
    beginRow(false);
    for (const HouseItem* entry : core().shopItemsByType.at(type)) {
        if (!isForSale(*entry))
            continue;
        const Ref<HouseItem> item = HouseItem::withPlistIndex(entry->plistIndex, entry->layerId);
        // The tag is worked out from the star and the owned count, and the picture below takes its
        // locked look from the same tag, so the two agree.
        const PriceTag tag = offerHouseItem(*item, star, ownedCount(*item));
        Node* cell = addCell(item, tag);
        cell->add(houseItemPicture(*item, tag.isLocked()).at(2, 0));
        // The hue mark promises a choice of colours, which a tap on an item above the star's level
        // does not open.
        if (item->multiColour && !isAboveLevel(item->level, star.fameLevel))
            cell->add(sprite("shop_hue.png").anchor(0, 0).at(32, 30));
    }
}

void DecorHUDLayer::makeMenuForExpansion() {
    beginRow(false);
    for (int index = 0; index < AppCoreLayer::getPlistDictionary("ExpansionItems.plist").count(); ++index) {
        const Ref<HouseItem> expansion = HouseItem::withPlistIndex(index, HouseLayer::expansion);
        const PriceTag tag = offerExpansion(*expansion, *core().player, house().houseSize());
        addCell(expansion, tag)->add(expansionPicture(expansion->size, tag.isLocked()));
    }
}

// Lists one item in each colour of the palette. The row keeps type_ unchanged, so the back button
// can return to the tab it came from.
void DecorHUDLayer::makeColourMenuForIndex(int plistIndex, int layer) {
    beginRow(true);
    for (int colour = 0; colour < paletteSize; ++colour) {
        const Ref<HouseItem> item = HouseItem::withPlistIndex(plistIndex, layer, 0, colour);
        const PriceTag tag = offerHouseItem(*item, *core().player, ownedCount(*item));
        // An owned colour has its caption centred in a slightly narrower box; any other caption is
        // set from the left.
        const bool owned = tag.kind == PriceTag::Kind::owned;
        Node* cell = addCell(item, sprite(priceTagPicture(tag.kind)).anchor(0, 0));
        cell->add(plainLabel(tag.caption, colourTextSize, owned ? Size{48, 30} : Size{51, 30},
                             owned ? TextAlignment::centre : TextAlignment::left)
                      .centredInBox()
                      .colour(priceTagInk(tag))
                      .anchor(0, 0)
                      .at(11, -25));
        cell->add(houseItemPicture(*item).at(2, 0));
    }
}

// Must run before any addCell: it empties items_ and the list together, and a leftover in either
// would shift the cells against their indices. It also notes the level that activate compares
// later.
void DecorHUDLayer::beginRow(bool showsColours) {
    showsColours_ = showsColours;
    rowLevel_ = core().player->fameLevel;
    items_.clear();
    clearList();
    list().setScrollRange({2 * margin, 0});
    if (showsColours)
        setCornerButton("shop_icon_back.png", cornerPosition, onPress([this] { makeMenuForType(type_); }));
    else
        setCornerButton("shop_icon_cross.png", cornerPosition, onPress(&DecorHUDLayer::closeButtonPressed));
}

Node* DecorHUDLayer::addCell(HouseItem* item, const PriceTag& tag) {
    return addCell(item, priceTag(tag, TextAlignment::left));
}

Node* DecorHUDLayer::addCell(HouseItem* item, Build<Sprite> tag) {
    // Taken before the item is pushed, so the size is this cell's index. The third cell starts at
    // 25 + 2 * 53 = 131, and the scroll range grows to 131 + 53 + 25 = 209.
    const int left = margin + cellWidth * static_cast<int>(items_.size());
    items_.push_back(item);
    list().setScrollRange({left + cellWidth + margin, 0});
    return list().add(group().at(left, 20).with(tag.at(0, -18)));
}

void DecorHUDLayer::listTapped(Point point) {
    // The reverse of the sum in addCell: a tap at x 140 gives 115 / 53, cut to 2, the third cell.
    // A tap past the last cell is ignored.
    const int index = static_cast<int>((point.x - margin) / cellWidth);
    if (index < 0 || index >= std::ssize(items_))
        return;
    // Buying may rebuild the row.
    const Ref<HouseItem> item = items_[index];
    // In the colour row the choice is complete, so the house is asked at once. Elsewhere the item
    // may still be locked or need a colour.
    if (showsColours_)
        house().buyNewItem(item);
    else
        userTouchedItem(item);
}

void DecorHUDLayer::userTouchedItem(HouseItem* item) {
    // The level is checked first, so a locked expansion or multicoloured item gets the notice and
    // goes no further.
    if (isAboveLevel(item->level, core().player->fameLevel))
        showLevelTooLow(AlertId::shopLevelTooLow);
    else if (type_ == ShopType::expansions)
        house().expandHouseWithItem(item);
    else if (item->multiColour)
        makeColourMenuForIndex(item->plistIndex, item->layerId);
    else
        house().buyNewItem(item);
}

} // namespace vantor
