/*
 * Forwards the services' calls to the host. The functions keep no state and look up
 * Host::current() anew on each call, so a newly set host serves the very next crossing. While none
 * is set, the defaults of Host answer: void calls do nothing, and the others return false or 0.
 * Names and argument orders differ in places between the two sides, and this is where they are
 * matched.
 */
#include "foundation/platform/host_interfaces.h"

#include "foundation/platform/host.h"

namespace vantor {

bool ConnectorManagerInterface::cross_sendConnector(const std::string& url, const std::string& body,
                                                    int connectorId) {
    // False covers both a host that refuses the request and the lack of a host.
    return Host::current().sendConnector(url, body, connectorId);
}

void ConnectorManagerInterface::cross_addAppendData(const std::string& piece) {
    Host::current().addAppendData(piece);
}

void AlertViewInterface::cross_showAlertView(const std::string& title, const std::string& message,
                                             int alertId, const std::string& button0,
                                             const std::string& button1, const std::string& button2) {
    // The id moves from third place to last, behind the buttons, as the host expects it.
    Host::current().showAlertView(title, message, button0, button1, button2, alertId);
}

void AlertViewInterface::cross_showLoadingDialog() {
    Host::current().showLoadingDialog();
}

void AlertViewInterface::cross_hideLoadingDialog() {
    Host::current().hideLoadingDialog();
}

int DateInterface::cross_secondsFromGMT() {
    return Host::current().getSecondsFromGMT();
}

double DateInterface::cross_getDate() {
    // Without a host this is 0, the start of 1970, so intervals measured against it are
    // meaningless.
    return Host::current().getDate();
}

int DateInterface::cross_getYearsForDate(double time) {
    return Host::current().getYearsForDate(time);
}

int DateInterface::cross_getMonthsForDate(double time) {
    // Months and days count from 1, so a 0 from either shows that no real calendar answered.
    return Host::current().getMonthsForDate(time);
}

int DateInterface::cross_getWeeksForDate(double time) {
    return Host::current().getWeeksForDate(time);
}

int DateInterface::cross_getDaysForDate(double time) {
    return Host::current().getDaysForDate(time);
}

int DateInterface::cross_getHoursForDate(double time) {
    return Host::current().getHoursForDate(time);
}

int DateInterface::cross_getMinutesForDate(double time) {
    return Host::current().getMinutesForDate(time);
}

int DateInterface::cross_getSecondsForDate(double time) {
    return Host::current().getSecondsForDate(time);
}

void FacebookInterface::cross_login() {
    Host::current().fbLogin();
}

void FacebookInterface::cross_logout() {
    Host::current().fbLogout();
}

void FacebookInterface::cross_getUserInfo() {
    // The host speaks of the player where the services speak of the user; the friends call below
    // differs in the same way.
    Host::current().fbGetPlayerInfo();
}

void FacebookInterface::cross_getFriends() {
    Host::current().fbGetPlayerFriends();
}

bool FacebookInterface::cross_isSessionValid() {
    // The one social call with a direct answer. Without a host it reads as no valid session.
    return Host::current().fbIsSessionValid();
}

void FacebookInterface::cross_postImage(const std::string& path) {
    Host::current().fbPostImage(path);
}

void FacebookInterface::cross_postLevelUp(const std::string& story) {
    Host::current().fbPostLevelUp(story);
}

void TapJoyInterface::cross_showCoinsOffersForUserID(const std::string& userId) {
    Host::current().tjShowCoinsOffersForUserID(userId);
}

void TapJoyInterface::cross_showCashOffersForUserID(const std::string& userId) {
    Host::current().tjShowCashOffersForUserID(userId);
}

void TapJoyInterface::cross_actionIsComplete(const std::string& actionId) {
    Host::current().tjActionIsComplete(actionId);
}

void TapJoyInterface::cross_quitGame() {
    // Reaches the host's general quit method, although it is grouped with the offer wall here.
    Host::current().quitGame();
}

void InAppPurchaseInterface::cross_buyItem(const std::string& productId) {
    Host::current().iapBuyItem(productId);
}

void InAppPurchaseInterface::cross_confirmNotification(const std::string& productId) {
    Host::current().iapConfirmNotification(productId);
}

void FlurryInterface::cross_logEvent(const std::string& name) {
    Host::current().flurryEvent(name);
}

void FlurryInterface::cross_logTimedEvent(const std::string& name) {
    Host::current().flurryTimedEvent(name);
}

void FlurryInterface::cross_endTimedEvent(const std::string& name) {
    Host::current().flurryEndTimedEvent(name);
}

void FlurryInterface::cross_logEventWithParams(const std::string& name) {
    Host::current().flurryEventWithParams(name);
}

void FlurryInterface::cross_logTimedEventWithParams(const std::string& name) {
    Host::current().flurryEventWithParams(name);
}

void FlurryInterface::cross_addParam(const std::string& key, const std::string& value) {
    // The host takes the value before the key. Both are strings, so a mistaken order would still
    // compile and would file parameters under their values.
    Host::current().flurryAddParam(value, key);
}

double LocationInterface::cross_getLatitude() {
    // A result of 0 is also a real latitude, so it cannot tell a caller that the position is
    // unknown; the same holds for the longitude.
    return Host::current().getLatitude();
}

double LocationInterface::cross_getLongitude() {
    return Host::current().getLongitude();
}

void NotificationInterface::cross_sendNotification(const std::string& title, const std::string& text) {
    Host::current().sendNotification(title, text);
}

void ScreenshotInterface::cross_takeScreenshot(const std::string& path) {
    // The path goes over as it is, and nothing is returned, so the caller does not learn here
    // whether a picture was made.
    Host::current().takeScreenshot(path);
}

void ScreenshotInterface::cross_saveScreenshot(const std::string& path) {
    Host::current().saveScreenshot(path);
}

} // namespace vantor
