/*
 * Forwards the host's reports to the parts of the game that wait for them, and keeps no state of
 * its own.
 */
#include "foundation/platform/native_entries.h"

#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/net/connector_manager.h"
#include "foundation/platform/alert_view.h"
#include "foundation/platform/host_interfaces.h"

namespace vantor::native {

void connectorCompleteWithData(int connectorId, const std::string& reply) {
    // The manager takes the reply first and the id second, the reverse of this function; the log
    // gets the reply's size, not its text.
    ConnectorManager::sharedConnectorManager().completeConnetionWithData(reply, connectorId);
    logLine("Connector %d was answered (%zu bytes)", connectorId, reply.size());
}

void connectorfailWithError(const std::string& error) {
    logLine("The host reports a failed request: %s", error);
}

void alertViewDidSelectButton(int alertId, int buttonId) {
    AlertView::alertViewButtonPressedCallback(alertId, buttonId);
}

void iapPurchaseComplete(const std::string& productId) {
    PurchaseReceiver* receiver = Common::sharedCommon().purchaseReceiver.get();
    if (!receiver || !receiver->isStarLoaded()) {
        logLine("No star is loaded: the purchase of %s stays unconfirmed", productId);
        return;
    }
    // Reached only past the check above, because a purchase confirmed too early would not be
    // delivered again to a receiver that missed it.
    InAppPurchaseInterface::cross_confirmNotification(productId);
    receiver->iapPurchaseComplete(productId);
}

} // namespace vantor::native
