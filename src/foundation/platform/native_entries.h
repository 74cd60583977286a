// What a host calls, on the game's thread, to report back.
#pragma once

#include <string>

namespace vantor::native {

/// A reply of exactly "Failure" says that the transport failed.
void connectorCompleteWithData(int connectorId, const std::string& reply);
/// Names no request, so it is only logged.
void connectorfailWithError(const std::string& error);
/// Buttons count from 0.
void alertViewDidSelectButton(int alertId, int buttonId);
/// While no star is loaded the purchase is left unconfirmed, for the store to deliver again.
void iapPurchaseComplete(const std::string& productId);

} // namespace vantor::native
