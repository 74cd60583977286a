// The shop: a strip of tabs over a row of house items, colours or expansions that the player drags.
#pragma once

#include "foundation/model/house_item.h"
#include "foundation/ui/drag_scroll_layer.h"
#include "hud/common/panel.h"

namespace vantor {

struct PriceTag;

/// It only marks the items as owned, too dear or out of reach; the house does the buying.
class DecorHUDLayer : public Screen, public DragScrollLayerDelegate {
public:
    bool init() override;
    void activate() override;
    void deactivate() override;

    /// Opens on the instruments.
    void setup();
    /// Brings the counts and prices of the row on show up to date.
    void resetAfterBuy();

    void scrollViewTouchEnded(Point point) override;

private:
    void addTabs();
    void shopTabButtonPressed(int tab);
    void showTabSelected(int tab);
    void purchaseBarButtonPressed();
    void closeButtonPressed();
    void colourBackButtonPressed();

    void makeMenuForType(int type);
    void makeMenuForExpansion();
    void makeColourMenuForIndex(int plistIndex, int layer);
    void beginRow();
    Node* addCell(HouseItem* item, Node* picture, const PriceTag& tag);
    void endRow(const std::string& cornerPicture, Handler handler);

    void userTouchedItemAtIndex(int index);
    void userTouchedColourAtIndex(int index);

    Ref<DragScrollLayer> scrollList_;
    Ref<Sprite> tabMarker_;
    Ref<Menu> cornerMenu_;
    int type_ = ShopType::instruments;
    bool showsColours_ = false;
    ObjectArray<HouseItem> items_;
};

} // namespace vantor
