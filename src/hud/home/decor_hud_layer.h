// The shop: a strip of tabs over a row of house items, colours or expansions that the player drags.
#pragma once

#include "foundation/model/house_item.h"
#include "hud/home/counter.h"

namespace vantor {

struct PriceTag;

/// It only marks the items as owned, too dear or out of reach; the house does the buying.
class DecorHUDLayer : public Counter {
public:
    bool init() override;
    void activate() override;

    /// Opens on the instruments.
    void setup();
    /// Brings the counts and prices of the row on show up to date.
    void resetAfterBuy();

private:
    void shopTabButtonPressed(int tab) override;
    void purchaseBarButtonPressed();
    void closeButtonPressed();

    void makeMenuForType(int type);
    void makeMenuForExpansion();
    void makeColourMenuForIndex(int plistIndex, int layer);
    void beginRow(bool showsColours);
    Node* addCell(HouseItem* item, const PriceTag& tag);
    Node* addCell(HouseItem* item, Build<Sprite> tag);

    void listTapped(Point point) override;
    void userTouchedItem(HouseItem* item);

    /// The tab on show, also while its row has given way to the colours of one item.
    int type_ = ShopType::instruments;
    bool showsColours_ = false;
    /// The star's level when the row was made: what it locks goes stale when the level changes.
    int rowLevel_ = 0;
    ObjectArray<HouseItem> items_;
};

} // namespace vantor
