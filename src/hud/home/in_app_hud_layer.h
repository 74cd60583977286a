// Sells packs of coins and of cash through the store, four to a page, and leads to the offer wall.
#pragma once

#include "foundation/model/iap_item.h"
#include "hud/common/panel.h"

namespace vantor {

class InAppHUDLayer : public Screen {
public:
    /// The coins are on page 0.
    static constexpr int cashPage = 1;

    bool init() override;
    void setupAtPage(int page);
    /// Shows the page with the packs that are on offer now.
    void makeInAppPurchaseMenu();
    /// Ends the wait for the store, if there is one.
    void purchaseFinished();
    bool openedAtCash() const { return openedAtCash_; }

private:
    Handler whileIdle(Handler handler);
    Ref<Node> cell(const IAPItem& pack, int index);
    void boxButtonPressed(int index);
    static int indexOnOffer(const IAPItem& shown);
    void changeButtonPressed();
    static void closeButtonPressed();

    Ref<Node> cells_;
    ObjectArray<IAPItem> packs_;
    int page_ = 0;
    bool openedAtCash_ = false;
    bool busy_ = false;
};

} // namespace vantor
