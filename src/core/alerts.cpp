/*
 * Routes the answer to an alert by the alert's id. Alerts that can appear without a loaded star
 * are settled first; the rest go on only while a star is loaded and, save for a declined sale,
 * only if confirmed.
 */
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/ui/build.h"

namespace vantor {

void AppCoreLayer::alertViewButtonPressedWithID(AlertId alertId, int buttonId) {
    logLine("#DBG_ALERT core: alert %d, button %d", alertId, buttonId);
    const bool confirmed = buttonId == confirmButton;

    switch (alertId) {
    case AlertId::manyTimeouts:
    case AlertId::resync: return connectionAlertAnswered();
    case AlertId::foregroundLoginRefused:
    case AlertId::foregroundNoPlayer:
    case AlertId::foregroundUpdateRequired:
        // Either button restarts the foreground chain, but an answer that comes when no wake-up is
        // under way does nothing.
        if (isWakingUp)
            starEnterForegroundSequence();
        return;
    case AlertId::quitGame:
        if (confirmed)
            quitGame();
        return;
    default: break;
    }

    // The rest are the house's questions, and mean nothing once the star has left it.
    if (!starLoaded_)
        return;
    // Declining needs no action except for a sale: sellItem with any button but confirmButton
    // calls dontSellItem, while confirming it reaches doSellItemWithDelay below.
    if (!confirmed) {
        if (alertId == AlertId::sellItem)
            house->dontSellItem();
        return;
    }

    switch (alertId) {
    case AlertId::leaveWardrobe: return house->leaveWardrobeWithDelay();
    case AlertId::buyClothes: return house->purchaseItemsWithDelay();
    case AlertId::expandHouse: return house->doExpansionWithDelay();
    case AlertId::studioNoCash: return house->stopVisitingStudioWithDelay();
    case AlertId::studioRequest: return house->HouseSceneStudioRequestWithDelay();
    case AlertId::sellItem: return house->doSellItemWithDelay();
    case AlertId::cannotAffordExpansion: return house->leaveShopForPurchases();
    case AlertId::boost: return house->doBoostItemWithDelay();
    case AlertId::quitHouse: return logoutHouse();
    case AlertId::leaveBackstage:
        // The visit ends and the loading text goes up before the request is made.
        house->stopVisitingBackstage();
        house->showLoadingWithString(text("Backstage_SavingFinished"));
        return server_spmFinishBackstage();
    default: return;
    }
}

} // namespace vantor
