#include "hud/home/in_app_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int packsPerPage = 4;

const char* currencyName(int packageType) {
    switch (packageType) {
    case PackageType::coins: return "Vuri Coins";
    case PackageType::cash: return "Vuri Cash";
    default: return "";
    }
}

Build<TrueTypeLabel> buyCaption() {
    return plainLabel(text("InAppPurchase_BuyForCurrency_New"), 21).colour(colours::white).at(95, 17);
}

} // namespace

bool InAppHUDLayer::init() {
    addBackground("purchases_background.png");
    addTitle(text("InAppPurchaseScreen_Title"), 276);
    const Handler turnPage = whileIdle([this] { changeButtonPressed(); });
    add(menuOf(button("shop_icon_back.png", turnPage), button("shop_icon_back.png", turnPage).rotation(180))
            .row(260)
            .at(220, 250));
    addCloseButton({440, 250}, whileIdle(closeButtonPressed));
    cells_ = add(group());
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    add(menuOf(button("purchase_bar.png", whileIdle([] { core().switchToScene(SceneId::offerWall); }))
                   .with(label(Font::small, text("Tapjoy_CallToAction")).fit(380).anchor(0.5f, 0).at(234, 7)))
            .at(242, 64));
    return true;
}

Handler InAppHUDLayer::whileIdle(Handler handler) {
    return [this, press = onPress(std::move(handler))] {
        if (!busy_)
            press();
    };
}

void InAppHUDLayer::setupAtPage(int page) {
    openedAtCash_ = page != 0;
    page_ = openedAtCash_ ? cashPage : 0;
    makeInAppPurchaseMenu();
}

// The packs come as they were when the page was built: the list that the server sends meanwhile shows at the
// next page turn.
void InAppHUDLayer::makeInAppPurchaseMenu() {
    cells_->removeAllChildren();
    packs_ = core().packages.currencyPackagesOther;
    for (int slot = 0; slot < packsPerPage; ++slot) {
        if (const int index = slot + packsPerPage * page_; index < std::ssize(packs_))
            cells_->add(build(cell(*packs_[index], index)).at(18 + 112 * slot, 152));
    }
}

Ref<Node> InAppHUDLayer::cell(const IAPItem& pack, int index) {
    const Handler buy = whileIdle([this, index] { boxButtonPressed(index); });
    return group().with(
        label(Font::title, std::to_string(pack.currency)).scale(0.6f).anchor(0.5f, 1).at(55, 61),
        sprite(format("purchase_%d.png", index)).at(55, 6), menuOf(button("buyHolder.png", buy)).at(55, 0),
        label(Font::title, currencyName(pack.type)).scale(0.5f).anchor(0.5f, 1).at(55, -21),
        menuOf(button("button_green.png", buy).scale(0.6f).with(buyCaption())).at(55, -50));
}

void InAppHUDLayer::boxButtonPressed(int index) {
    busy_ = true;
    house().showLoadingWithString(text("InAppPurchase_Buying"));
    core().addItemToPaymentQueue(indexOnOffer(*packs_.at(index)), false);
}

/// The player buys the pack on the cell, wherever a list sent since has put it; a pack no longer offered is
/// not bought.
int InAppHUDLayer::indexOnOffer(const IAPItem& shown) {
    const ObjectArray<IAPItem>& offer = core().packages.currencyPackagesOther;
    const auto same = std::ranges::find_if(offer, [&](const IAPItem* pack) {
        return pack->productId == shown.productId && pack->currency == shown.currency;
    });
    return same == offer.end() ? -1 : static_cast<int>(same - offer.begin());
}

void InAppHUDLayer::purchaseFinished() {
    if (std::exchange(busy_, false))
        house().hideLoading();
}

void InAppHUDLayer::changeButtonPressed() {
    page_ = cashPage - page_;
    makeInAppPurchaseMenu();
}

void InAppHUDLayer::closeButtonPressed() {
    house().hideLoading();
    house().hideInAppHUD();
    core().checkExpansionAgainstObjectives();
}

} // namespace vantor
