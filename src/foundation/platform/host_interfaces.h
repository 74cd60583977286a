// The crossings between the services and the host, with their arguments in the game's order.
#pragma once

#include "engine/engine_string.h"

namespace vantor {

// Pieces must be added before the send whose body they precede, in the order in which they are to
// appear.
struct ConnectorManagerInterface {
    // The result says whether the request was taken, not how it ended. The reply comes later and
    // carries connectorId, so the id must tell apart the requests still under way.
    static bool cross_sendConnector(const std::string& url, const std::string& body, int connectorId);
    static void cross_addAppendData(const std::string& piece);
};

struct AlertViewInterface {
    // The three buttons are always passed; one that is not wanted is an empty text. The id comes
    // back with the answer and is what links it to its alert.
    static void cross_showAlertView(const std::string& title, const std::string& message, int alertId,
                                    const std::string& button0, const std::string& button1,
                                    const std::string& button2);
    // Neither loading call carries an id, so a hide cannot name the show it belongs to.
    static void cross_showLoadingDialog();
    static void cross_hideLoadingDialog();
};

// The parts are fetched one by one. Pass the same time to all of them, or they may describe
// different moments.
struct DateInterface {
    static int cross_secondsFromGMT();
    static double cross_getDate();
    static int cross_getYearsForDate(double time);
    static int cross_getMonthsForDate(double time);
    static int cross_getWeeksForDate(double time);
    static int cross_getDaysForDate(double time);
    static int cross_getHoursForDate(double time);
    static int cross_getMinutesForDate(double time);
    static int cross_getSecondsForDate(double time);
};

// The operations return nothing; their outcome comes back through FacebookService's
// PlatformDelegate methods.
struct FacebookInterface {
    static void cross_login();
    static void cross_logout();
    static void cross_getUserInfo();
    static void cross_getFriends();
    static bool cross_isSessionValid();
    static void cross_postImage(const std::string& path);
    static void cross_postLevelUp(const std::string& story);
};

struct TapJoyInterface {
    static void cross_showCoinsOffersForUserID(const std::string& userId);
    static void cross_showCashOffersForUserID(const std::string& userId);
    static void cross_actionIsComplete(const std::string& actionId);
    static void cross_quitGame();
};

// Both calls name the product by its id and return nothing, so a caller cannot take the return as
// proof of a purchase.
struct InAppPurchaseInterface {
    static void cross_buyItem(const std::string& productId);
    static void cross_confirmNotification(const std::string& productId);
};

struct FlurryInterface {
    static void cross_logEvent(const std::string& name);
    static void cross_logTimedEvent(const std::string& name);
    // The name is the sole link to the event's start, so both calls need the same text.
    static void cross_endTimedEvent(const std::string& name);
    static void cross_logEventWithParams(const std::string& name);
    static void cross_logTimedEventWithParams(const std::string& name);
    // Key first, then value. No event is named, so these signatures leave it to the host to join
    // parameters to an event.
    static void cross_addParam(const std::string& key, const std::string& value);
};

// Latitude and longitude are separate calls, so a pair is not guaranteed to come from one reading.
struct LocationInterface {
    static double cross_getLatitude();
    static double cross_getLongitude();
};

// Gives back neither an id nor a result, so a notification cannot be withdrawn through this
// interface.
struct NotificationInterface {
    static void cross_sendNotification(const std::string& title, const std::string& text);
};

struct ScreenshotInterface {
    static void cross_takeScreenshot(const std::string& path);
    static void cross_saveScreenshot(const std::string& path);
};

} // namespace vantor
