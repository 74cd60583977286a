/*
 * Passes the game's requests on to the host's static interfaces, adding little more than log lines
 * and checks of file names. Answers from the store travel the other way, through `iapResponse` to
 * a delegate. That delegate is the only state held here: nothing remembers an event's parameters
 * or a purchase under way.
 */
#include "foundation/platform/services.h"

#include "engine/log.h"
#include "foundation/platform/host_interfaces.h"
#include "foundation/storage/file_operation.h"

namespace vantor {

void TapJoyService::showCoinsOffersForUserId(const std::string& userId) {
    TapJoyInterface::cross_showCoinsOffersForUserID(userId);
}

void TapJoyService::showCashOffersForUserID(const std::string& userId) {
    TapJoyInterface::cross_showCashOffersForUserID(userId);
}

void TapJoyService::actionIsComplete(const std::string& actionId) {
    logLine("#TJACTION: stage3, actionId:%s", actionId);
    TapJoyInterface::cross_actionIsComplete(actionId);
}

void TapJoyService::quitGame() {
    logLine("#TJACTION: quit stage2");
    TapJoyInterface::cross_quitGame();
}

void InAppPurchaseService::buyItem(const std::string& productId) {
    InAppPurchaseInterface::cross_buyItem(productId);
}

void InAppPurchaseService::confirmNotification(const std::string& productId) {
    InAppPurchaseInterface::cross_confirmNotification(productId);
}

void InAppPurchaseService::iapResponse(const EngineString& product, const EngineString& receipt, int status) {
    // With no delegate to be had, the response is dropped and not kept for a later one.
    if (InAppPurchaseDelegate* delegate = delegate_.get())
        delegate->receivedIAPResponse(product, receipt, status);
}

void FlurryService::logEvent(const std::string& name) {
    FlurryInterface::cross_logEvent(name);
}

void FlurryService::logTimedEvent(const std::string& name) {
    FlurryInterface::cross_logTimedEvent(name);
}

void FlurryService::endTimedEvent(const std::string& name) {
    FlurryInterface::cross_endTimedEvent(name);
}

void FlurryService::addParam(const std::string& key, const std::string& value) {
    FlurryInterface::cross_addParam(key, value);
}

// Takes no parameters itself: they have to be handed over with `addParam` before this call.
void FlurryService::logEventWithParams(const std::string& name) {
    FlurryInterface::cross_logEventWithParams(name);
}

void FlurryService::logTimedEventWithParams(const std::string& name) {
    FlurryInterface::cross_logTimedEventWithParams(name);
}

double LocationService::getLatitude() const {
    return LocationInterface::cross_getLatitude();
}

double LocationService::getLongitude() const {
    return LocationInterface::cross_getLongitude();
}

void NotificationService::sendNotification(const std::string& title, const std::string& text) {
    logLine("#DBG_NOTIF %s: %s", title, text);
    NotificationInterface::cross_sendNotification(title, text);
}

void ScreenshotService::takeScreenshot(const std::string& name) {
    // The order matters: `saveFile` empties a file that is there, so it is tried only when nothing
    // stands at the name. A name such as "a/b.png" fails both tests, and the host is not called.
    if (FileOperation::doesFileExits(name) || FileOperation::saveFile(name))
        ScreenshotInterface::cross_takeScreenshot(FileOperation::getFilePath(name));
}

void ScreenshotService::saveScreenshot(const std::string& name) {
    // Only the name is checked, not whether a picture exists under it; an empty path means that
    // the name was refused.
    if (const std::string path = FileOperation::getFilePath(name); !path.empty())
        ScreenshotInterface::cross_saveScreenshot(path);
}

} // namespace vantor
