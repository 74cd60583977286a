/*
 * Looks up currency packages, starts store purchases and credits completed ones. A completed
 * purchase is credited only for a known product worth something, but the house is told it has
 * finished either way.
 */
#include "core/app_core_layer.h"
#include "engine/log.h"

namespace vantor {
namespace {

constexpr int purchaseLogAction = 0;
constexpr int purchaseLogValue = 2;

} // namespace

IAPItem* AppCoreLayer::getPackageWithPackageId(int itemId) const {
    for (IAPItem* package : packages.currencyPackages) {
        if (package->itemId == itemId)
            return package;
    }
    logLine("Error finding package with selected package id '%d'", itemId);
    return nullptr;
}

// The index counts within the list that typeOne selects. One outside it starts no purchase, so the
// house is told at once that the purchase is over.
void AppCoreLayer::addItemToPaymentQueue(int index, bool typeOne) {
    const auto& list = typeOne ? packages.currencyPackagesTypeOne : packages.currencyPackagesOther;
    if (index >= 0 && index < std::ssize(list))
        InAppPurchaseService::sharedInstance().buyItem(list[index]->productId);
    else
        house->purchaseFinished();
}

void AppCoreLayer::iapPurchaseComplete(const EngineString& productId) {
    if (const auto* product = StoreProduct::withProductId(productId);
        product && product->coins + product->dollars > 0) {
        // A product may hold just one currency, as giving zero of the other does nothing.
        givePlayerCoins(product->coins);
        givePlayerDollars(product->dollars);
        server_addLogAction(purchaseLogAction, purchaseLogValue, productId);
    }
    house->updateStatusHUDForPlayer(*player);
    server_setPlayer();
    house->purchaseFinished();
}

} // namespace vantor
