// The wardrobe's three grids: the items of a layer, the colours of an item, and the skin tones.
#include "core/app_core_layer.h"
#include "hud/common/item_pictures.h"
#include "hud/home/offers.h"
#include "hud/home/wardrobe_hud_layer.h"

#include <algorithm>

namespace vantor {
namespace {

// Cell n sits at gridLeft + n * cellWidth along its row, and listTapped reverses the same sum, so
// placing and tapping must share these numbers.
constexpr int gridLeft = 122;
constexpr int cellWidth = 80;
constexpr int topRowY = 117;
constexpr int bottomRowY = 20;
// Lies between the two rows' y positions, 20 and 117: a tap at y 95 counts as the top row, one at
// y 90 as the bottom.
constexpr float rowBoundaryY = 90;
constexpr int columnsInView = 4;

/// The top row fills the view before the bottom row begins; from then on they grow together.
int columnsFor(int cellCount) {
    // 3 cells give 3 columns; 6 give 4, with 4 on top and 2 below; 9 give 5, with 5 on top and 4
    // below.
    return std::max(std::min(cellCount, columnsInView), (cellCount + 1) / 2);
}

bool canBeTakenOff(int layer) {
    return clothingTileset(layer).flag;
}

} // namespace

// The layer is remembered for later taps: takeOff needs it for a cell without an item, and the
// back button of the colours returns to it.
void WardrobeHUDLayer::makeMenuForType(int layer) {
    clothingLayer_ = layer;
    const ObjectArray<ClothingItem>& catalogue = core().wardrobeItems.at(layer);
    // The cell that takes the layer off must be counted here too, as beginGrid fixes the columns
    // before the first cell is added.
    beginGrid(WardrobeMenuMode::items, static_cast<int>(catalogue.size()) + (canBeTakenOff(layer) ? 1 : 0));
    if (canBeTakenOff(layer))
        addCell(sprite("icon_notop.png").anchor(0.5f, 0).at(40, 0));
    for (const ClothingItem* entry : catalogue)
        addClothingCell(ClothingItem::withPlistIndex(entry->plistIndex, layer));
}

void WardrobeHUDLayer::makeColourMenuForIndex(int plistIndex, int layer) {
    beginGrid(WardrobeMenuMode::colours, paletteSize);
    for (int colour = 0; colour < paletteSize; ++colour)
        addClothingCell(ClothingItem::withPlistIndex(plistIndex, layer, colour));
}

void WardrobeHUDLayer::makeSkinColourMenu() {
    beginGrid(WardrobeMenuMode::skin, paletteSize);
    for (int tone = 0; tone < paletteSize; ++tone)
        addCell(skinTonePicture(tone));
}

// Must run before any addCell: columns_ decides the row of each cell, and mode_ is read while
// clothing cells are built.
void WardrobeHUDLayer::beginGrid(WardrobeMenuMode mode, int cellCount) {
    mode_ = mode;
    columns_ = columnsFor(cellCount);
    cells_.clear();
    clearList();
    // Two columns more than the grid has: 5 columns give a range of 7 * 80 = 560.
    list().setScrollRange({(columns_ + 2) * cellWidth, 0});
    if (mode == WardrobeMenuMode::colours)
        setCornerButton("shop_icon_back.png", {458, 213},
                        onPress([this] { makeMenuForType(clothingLayer_); }));
    else
        setCornerButton("shop_icon_tick.png", {456, 214}, onPress(&WardrobeHUDLayer::tickButtonPressed));
}

// The index is read before the push, so cells_ and the pictures stay in step. With 5 columns,
// index 6 lands at x 122 + 80 * 1 = 202 in the bottom row.
Node* WardrobeHUDLayer::addCell(Node* picture, ClothingItem* item) {
    const int index = static_cast<int>(cells_.size());
    cells_.push_back(item);
    Node* cell = list().add(
        group().at(gridLeft + cellWidth * (index % columns_), index < columns_ ? topRowY : bottomRowY));
    cell->addChild(picture);
    return cell;
}

void WardrobeHUDLayer::addClothingCell(ClothingItem* item) {
    const Player& star = *core().player;
    const bool owned = core().itemInClothesStorageIndex(item->plistIndex, item->layerId, item->colourIndex);
    const PriceTag tag = offerClothing(*item, star, owned);
    const Dummy legs{.legsX = mode_ == WardrobeMenuMode::colours ? 34.f : 35.f};
    Node* cell = addCell(clothingPicture(*item, tag.isLocked(), legs), item);
    cell->add(sprite(priceTagPicture(tag.kind)).anchor(0, 0).at(16, -18));
    cell->add(plainLabel(tag.caption, tag.textSize, {48, 24}, TextAlignment::centre)
                  .colour(priceTagInk(tag))
                  .anchor(0, 0)
                  .at(16, -26));
    // The same conditions under which userTouchedItem opens the colours, so the mark shows just on
    // items whose colours can be opened.
    if (mode_ == WardrobeMenuMode::items && item->multiColour && !isAboveLevel(item->level, star.fameLevel))
        cell->add(sprite("shop_hue.png").anchor(0, 0).at(55, 54));
}

// With 5 columns, a tap at (290, 50) gives column 168 / 80 = 2, and in the bottom row index 5 + 2
// = 7.
void WardrobeHUDLayer::listTapped(Point point) {
    const int column = static_cast<int>((point.x - gridLeft) / cellWidth);
    const int index = point.y > rowBoundaryY ? column : columns_ + column;
    // The last test catches the empty place at the end of an odd grid: 9 cells in 5 columns leave
    // index 9 without a cell.
    if (column < 0 || column >= columns_ || index >= std::ssize(cells_))
        return;

    // Opening an item's colours lets go of the grid's items.
    const Ref<ClothingItem> item = cells_[index];
    // Skin must be tested first: its cells hold no item either and would otherwise be taken for
    // the cell that takes a layer off.
    if (mode_ == WardrobeMenuMode::skin) {
        chooseSkinColour(index);
        core().playSFX(Sfx::click);
    } else if (item) {
        userTouchedItem(item);
    } else {
        takeOff(clothingLayer_);
    }
}

void WardrobeHUDLayer::userTouchedItem(ClothingItem* item) {
    if (isAboveLevel(item->level, core().player->fameLevel)) {
        showLevelTooLow(AlertId::wardrobeLevelTooLow);
        return;
    }
    // Without the test of the mode, a tap on a colour would open the same colours again instead of
    // trying the item on.
    if (mode_ == WardrobeMenuMode::items && item->multiColour)
        makeColourMenuForIndex(item->plistIndex, item->layerId);
    else
        tryOnClothingItem(item);
    core().playSFX(Sfx::click);
}

} // namespace vantor
