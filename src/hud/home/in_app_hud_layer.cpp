#include "hud/home/in_app_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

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

void InAppHUDLayer::makeInAppPurchaseMenu() {
    cells_->removeAllChildren();
    const ObjectArray<IAPItem>& packs = core().packages.currencyPackagesOther;
    for (int slot = 0; slot < packsPerPage; ++slot) {
        if (const int index = slot + packsPerPage * page_; index < std::ssize(packs))
            cells_->add(build(cell(*packs[index], index)).at(18 + 112 * slot, 152));
    }
}

Ref<Node> InAppHUDLayer::cell(const IAPItem& pack, int index) {
    const Handler buy = whileIdle([this, index] { boxButtonPressed(index); });
    const auto caption =
        plainLabel(text("InAppPurchase_BuyForCurrency_New"), 21).colour(colours::white).at(95, 17);
    return group().with(
        label(Font::title, std::to_string(pack.currency)).scale(0.6f).anchor(0.5f, 1).at(55, 61),
        sprite(format("purchase_%d.png", index)).at(55, 6), menuOf(button("buyHolder.png", buy)).at(55, 0),
        label(Font::title, currencyName(pack.type)).scale(0.5f).anchor(0.5f, 1).at(55, -21),
        menuOf(button("button_green.png", buy).scale(0.6f).with(caption)).at(55, -50));
}

void InAppHUDLayer::boxButtonPressed(int index) {
    busy_ = true;
    house().showLoadingWithString(text("InAppPurchase_Buying"));
    core().addItemToPaymentQueue(index, false);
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
