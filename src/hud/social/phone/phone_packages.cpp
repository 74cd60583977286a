// The phone's packages of texts and calls. One is bought only for a confirmed number.
#include "engine/log.h"
#include "hud/social/phone/varo_vozov_settings_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

/// The server lists the free package first; the table shows it last.
constexpr std::array<size_t, 3> packageOfRow{1, 2, 0};
constexpr float rowHeight = 48;
constexpr int silverLevel = 1;
constexpr int goldLevel = 2;

// Finds a package in the store's list by product id. The position returned is an index into
// currencyPackagesTypeOne, which priceOf uses for the price and the purchase hands to the payment
// queue.
std::optional<int> storePositionOf(const IAPItem& package) {
    const auto& sold = core().packages.currencyPackagesTypeOne;
    for (int i = 0; i < std::ssize(sold); ++i) {
        if (sold[i]->productId == package.productId)
            return i;
    }
    return std::nullopt;
}

// An empty product id marks the free package. One that the store's list does not have shows the
// error text in place of a price. A price of 1.5 reads "1.50 £".
EngineString priceOf(const IAPItem& package) {
    if (package.productId.empty())
        return text("SPS_Free");
    const auto position = storePositionOf(package);
    return position ? format("%.2f £", core().packages.currencyPackagesTypeOne[*position]->price)
                    : text("Generic_Error_Title");
}

Build<BitmapLabel> figure(const std::string& words, float scale = 0.6f) {
    return label(Font::body, words).scale(scale).anchor(0.5f, 0);
}

Build<Node> packageRow(const IAPItem& package, int number) {
    auto row = group();
    // Packages of any other level get no coloured bar behind them.
    if (package.level == silverLevel || package.level == goldLevel)
        row.with(sprite(package.level == goldLevel ? "pack_gold_bar.png" : "pack_silver_bar.png")
                     .anchor(0.5f, 0)
                     .at(239, -5));
    row.with(label(Font::title, text(format("SPS_PackageScreen%dTitle", number)))
                 .scale(0.5f)
                 .fit(75)
                 .anchor(0.5f, 0)
                 .at(62, -12),
             figure(format("%d", package.sms)).at(135, 0), figure(format("%d", package.calls)).at(200, 0));
    // Without either bonus the row ends here, with the "no bonus" text in the place of the dollar
    // icon and amount.
    if (package.cashBonus == 0 && package.extraBonus == 0)
        return row.with(figure(text("SPS_NoBonus"), 1).at(265, 0));

    row.with(sprite("icon_dollar.png").anchor(0.5f, 0).at(254, 6),
             label(Font::body, format("x %d", package.cashBonus)).scale(0.6f).at(286, 0));
    // The highlight needs extraBonus to be exactly 1. A package with that bonus and no cash still
    // shows "x 0" beside the dollar icon.
    if (package.extraBonus == 1)
        row.with(figure(text("SPS_VIPHighlight"), 0.5f).fit(72).at(345, 1));
    return row;
}

} // namespace

void VaroVozovSettingsHUDLayer::packageButtonPressed() {
    if (!player_->spPhoneOn)
        return notice("SPS_PackageNoAlert_Title", text("SPS_PackageNoAlert_Message"));
    // Stops before the page is opened or products are requested if payments are not allowed.
    if (!core().checkPaymentsAllowed())
        return;
    // The page is built first from the packages already at hand, then loading is shown over it
    // while the server is asked for the list.
    setupForPackageChoice();
    house().showLoadingWithString(text("InAppPurchase_LoadingProducts"));
    core().server_getIAPPackages();
}

void VaroVozovSettingsHUDLayer::setupForPackageChoice() {
    Node& page = beginPage(Page::packages, "SPS_TitlePackages", "shop_icon_back.png",
                           &Self::choosePackageBackButtonPressed);
    page.add(sprite("pack_table.png").at(239, 130).z(-1));
    page.add(plainLabel(text("HelpText_SPS_4"), 10.5f, {440, 130}).anchor(0.5f, 1).at(240, 256));
    page.add(plainLabel(text("SPS_SparkleHelp"), 10.5f, {440, 80}).anchor(0.5f, 1).at(240, 40));
    for (const auto& [key, x] : {std::pair{"SPS_PackageHeadingSMS", 135},
                                 {"SPS_PackageHeadingCalls", 200},
                                 {"SPS_PackageHeadingBonus", 273}})
        page.add(label(Font::small, text(key)).anchor(0.5f, 0).at(x, 186));

    const Packages& offer = core().packages;
    // Without the store's products there are no prices to show, so the headings stand alone with
    // no rows or buy buttons.
    if (offer.currencyPackagesTypeOne.empty())
        return;
    auto buyMenu = menuOf().at(421, 117).z(1);
    for (int row = 0; row < std::ssize(packageOfRow); ++row) {
        // The server may send fewer than three packages. With two, row 0 shows package 1, row 1 is
        // skipped and row 2 shows package 0; the others keep their places.
        if (packageOfRow[row] >= offer.currencyPackages.size())
            continue;
        const IAPItem& package = *offer.currencyPackages[packageOfRow[row]];
        page.add(packageRow(package, row).at(0, 147 - rowHeight * row));
        // The button carries the package's itemId and not its row, since the rows are in a
        // different order from the server's list.
        buyMenu.with(button("pack_button.png", onPress(&Self::buyButtonPressed, package.itemId))
                         .with(plainLabel(priceOf(package), 15, {70, 20}).at(42, 11))
                         .at(0, rowHeight * (1 - row)));
    }
    page.add(buyMenu);
}

void VaroVozovSettingsHUDLayer::choosePackageBackButtonPressed() {
    // The product request may still be running when the player goes back, and its loading display
    // must not stay over the main screen.
    house().hideLoading();
    setupForMainScreen();
}

void VaroVozovSettingsHUDLayer::buyButtonPressed(int itemId) {
    // Remembers the choice and buys nothing yet. The phone pages read it once the number is
    // confirmed and then call makePurchaseOfPackageWithId.
    chosenPackageId_ = itemId;
    logLine("Buying package id choice is %d", itemId);
    setupForPhoneEntry();
}

void VaroVozovSettingsHUDLayer::makePurchaseOfPackageWithId(int itemId) {
    const IAPItem* package = core().getPackageWithPackageId(itemId);
    // An unknown id and a package without a store product both end up with no position and take
    // the same way out below.
    const auto position = package ? storePositionOf(*package) : std::nullopt;
    // The free package comes with the confirmed number, so the settings are read again to show what it
    // brought. Staying on the page would leave a stale count, and a code page for a number that the server
    // has confirmed already.
    if (!position) {
        logLine("#DBG_IAP Error finding product id to purchase '%s'", package ? package->productId : "");
        return reloadSettings();
    }
    waitFor("InAppPurchase_Buying");
    // The queue is given the position in the store's list, not the itemId that came in.
    core().addItemToPaymentQueue(*position, true);
}

} // namespace vantor
