// Everything that only the host can do. The defaults are what a host without the method gives.
#pragma once

#include <string>

namespace vantor {

/// Arguments are in the host's own order, and texts are UTF-8. Answers come back on the game's thread,
/// through native_entries.h and the TouchDispatcher's platform slots, and never from inside one of these
/// calls.
class Host {
public:
    using Text = const std::string&;

    virtual ~Host() = default;

    /// A host that can do nothing, while none is set.
    static Host& current();
    /// The host is not owned; null takes it away again.
    static void setCurrent(Host* host);

    // Requests
    /// True when the request was taken.
    virtual bool sendConnector(Text /*url*/, Text /*body*/, int /*connectorId*/) { return false; }
    /// Pieces go, in order, in front of the body of the next request.
    virtual void addAppendData(Text /*piece*/) {}

    // Dialogs
    /// A button that the alert does not have is an empty text.
    virtual void showAlertView(Text /*title*/, Text /*message*/, Text /*button0*/, Text /*button1*/,
                               Text /*button2*/, int /*alertId*/) {}
    virtual void showLoadingDialog() {}
    virtual void hideLoadingDialog() {}

    // Calendar. Times are seconds since 1970; days and months count from 1.
    virtual int getSecondsFromGMT() { return 0; }
    virtual double getDate() { return 0; }
    virtual int getYearsForDate(double /*time*/) { return 0; }
    virtual int getMonthsForDate(double /*time*/) { return 0; }
    virtual int getWeeksForDate(double /*time*/) { return 0; }
    virtual int getDaysForDate(double /*time*/) { return 0; }
    virtual int getHoursForDate(double /*time*/) { return 0; }
    virtual int getMinutesForDate(double /*time*/) { return 0; }
    virtual int getSecondsForDate(double /*time*/) { return 0; }

    // Social network
    virtual void fbLogin() {}
    virtual void fbLogout() {}
    virtual void fbGetPlayerInfo() {}
    virtual void fbGetPlayerFriends() {}
    virtual bool fbIsSessionValid() { return false; }
    virtual void fbPostImage(Text /*path*/) {}
    virtual void fbPostLevelUp(Text /*story*/) {}

    // Offer wall and store
    virtual void tjShowCoinsOffersForUserID(Text /*userId*/) {}
    virtual void tjShowCashOffersForUserID(Text /*userId*/) {}
    virtual void tjActionIsComplete(Text /*actionId*/) {}
    virtual void iapBuyItem(Text /*productId*/) {}
    virtual void iapConfirmNotification(Text /*productId*/) {}

    // Analytics
    virtual void flurryEvent(Text /*name*/) {}
    virtual void flurryTimedEvent(Text /*name*/) {}
    virtual void flurryEndTimedEvent(Text /*name*/) {}
    virtual void flurryEventWithParams(Text /*name*/) {}
    virtual void flurryAddParam(Text /*value*/, Text /*key*/) {}

    // The device
    virtual double getLatitude() { return 0; }
    virtual double getLongitude() { return 0; }
    virtual void sendNotification(Text /*title*/, Text /*text*/) {}
    virtual void takeScreenshot(Text /*path*/) {}
    virtual void saveScreenshot(Text /*path*/) {}
    virtual void quitGame() {}
};

} // namespace vantor
