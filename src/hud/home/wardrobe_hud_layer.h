// The wardrobe: the star tries on clothes from a grid, and keeps the look once the basket is paid for.
#pragma once

#include "foundation/model/clothing_item.h"
#include "foundation/model/player.h"
#include "hud/home/counter.h"

namespace vantor {

class AvatarAnimSprite;

enum class WardrobeMenuMode { items, colours, skin };

class WardrobeHUDLayer : public Counter {
public:
    bool init() override;

    /// Starts afresh: the star's own look, totals of 0, the tops.
    void setup();
    void newBasketTotalsCoins(int coins, int cash);
    void purchaseItems();
    /// Closes the wardrobe and drops whatever was not bought.
    void leaveWardrobe();

private:
    // The frame, trying on and buying (wardrobe_hud_layer.cpp)
    void shopTabButtonPressed(int tab) override;
    void rotateButtonPressed(bool clockwise);
    void tryOnClothingItem(ClothingItem* item);
    void takeOff(int layer);
    void chooseSkinColour(int tone);
    void lookChanged();
    bool isShortOfMoney() const;
    void tickButtonPressed();
    void closeButtonPressed();
    void purchaseBarButtonPressed();

    // The grids (wardrobe_grids.cpp)
    void makeMenuForType(int layer);
    void makeColourMenuForIndex(int plistIndex, int layer);
    void makeSkinColourMenu();
    void beginGrid(WardrobeMenuMode mode, int cellCount);
    Node* addCell(Node* picture, ClothingItem* item = nullptr);
    void addClothingCell(ClothingItem* item);
    void listTapped(Point point) override;
    void userTouchedItem(ClothingItem* item);

    Ref<Label> coinCostLabel_;
    Ref<Label> cashCostLabel_;
    Ref<AvatarAnimSprite> avatar_;

    WardrobeMenuMode mode_ = WardrobeMenuMode::items;
    int clothingLayer_ = ClothingLayer::tops;
    int columns_ = 0;
    /// Top row first. A skin tone, and the cell that takes a layer off, hold no item.
    ObjectArray<ClothingItem> cells_;

    Ref<Player> look_ = make<Player>();
    bool changed_ = false;
    int basketCoins_ = 0;
    int basketCash_ = 0;
};

} // namespace vantor
