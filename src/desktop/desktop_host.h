// The host that people play on. It is the current host for as long as it lives.
#pragma once

#include "desktop/calendar.h"
#include "desktop/http_client.h"
#include "desktop/options.h"
#include "desktop/stand_ins/social_network.h"
#include "desktop/stand_ins/store.h"
#include "foundation/platform/host.h"

namespace vantor::desktop {

// Most calls are passed straight on to a member. What has to wait, such as replies, store news and
// the wish to quit, is picked up by the owner between frames.
class DesktopHost final : public Host {
public:
    using Clock = std::chrono::steady_clock;

    /// `embeddedServer` is null when the game plays on someone else's.
    DesktopHost(const Options& options, server::GameServer* embeddedServer);
    // Withdraws this host as the current one before its members are destroyed.
    ~DesktopHost() override;

    Shell& shell() { return shell_; }
    // quitGame() merely raises this flag. The owner has to ask for it and end the game itself.
    bool wantsToQuit() const { return wantsToQuit_; }

    /// Between frames: tells the game all that has come for it, waiting until `deadline` for a reply.
    void deliver(Clock::time_point deadline = {});
    /// Delivers replies until the game sends no more requests, or until `deadline`.
    void finishRequests(Clock::time_point deadline);

    // The result is true whatever becomes of the request: its outcome arrives later, under the
    // same connectorId, when replies are delivered.
    bool sendConnector(Text url, Text body, int connectorId) override;
    // Pieces add up in the order of the calls until sendConnector() takes them.
    void addAppendData(Text piece) override { bodyPieces_ += piece; }

    void showAlertView(Text title, Text message, Text button0, Text button1, Text button2,
                       int alertId) override;
    // A flag and not a count: one hide ends any number of shows.
    void showLoadingDialog() override { shell_.dialogs().setLoading(true); }
    void hideLoadingDialog() override { shell_.dialogs().setLoading(false); }

    // The offset in force now. For a date on the other side of a clock change it can differ by an
    // hour.
    int getSecondsFromGMT() override { return calendarParts(currentTime()).secondsFromGMT; }
    double getDate() override { return currentTime(); }
    // This and the getters below split the time afresh on each call, so fields that belong
    // together must be asked for with the same time.
    int getYearsForDate(double time) override { return calendarParts(time).year; }
    int getMonthsForDate(double time) override { return calendarParts(time).month; }
    int getWeeksForDate(double time) override { return calendarParts(time).week; }
    int getDaysForDate(double time) override { return calendarParts(time).day; }
    int getHoursForDate(double time) override { return calendarParts(time).hour; }
    int getMinutesForDate(double time) override { return calendarParts(time).minute; }
    int getSecondsForDate(double time) override { return calendarParts(time).second; }

    void fbLogin() override { socialNetwork_.logIn(); }
    void fbLogout() override { socialNetwork_.logOut(); }
    void fbGetPlayerInfo() override { socialNetwork_.sendProfile(); }
    void fbGetPlayerFriends() override { socialNetwork_.sendFriends(); }
    bool fbIsSessionValid() override { return socialNetwork_.isLoggedIn(); }
    // The argument is ignored here and in fbPostLevelUp(): the kind of post is all that is passed
    // on.
    void fbPostImage(Text) override { socialNetwork_.publish(SocialRequestKind::postImage); }
    void fbPostLevelUp(Text) override { socialNetwork_.publish(SocialRequestKind::postLevelUp); }

    void tjShowCoinsOffersForUserID(Text userId) override;
    void tjShowCashOffersForUserID(Text userId) override;
    void tjActionIsComplete(Text actionId) override;
    void iapBuyItem(Text productId) override { store_.buy(productId); }
    void iapConfirmNotification(Text productId) override { store_.confirm(productId); }

    void flurryEvent(Text name) override { logEvent("event", name); }
    void flurryTimedEvent(Text name) override { logEvent("start", name); }
    void flurryEndTimedEvent(Text name) override { logEvent("end", name); }
    // Logged like a plain event, since logEvent() adds whatever parameters have gathered. They
    // must therefore be added before the event.
    void flurryEventWithParams(Text name) override { logEvent("event", name); }
    // The value comes first and the key second, though the log shows them as key=value.
    void flurryAddParam(Text value, Text key) override;

    double getLatitude() override { return location_.latitude; }
    double getLongitude() override { return location_.longitude; }
    void sendNotification(Text title, Text text) override { shell_.notifications().show({title, text}); }
    void takeScreenshot(Text path) override;
    void saveScreenshot(Text path) override;
    void quitGame() override { wantsToQuit_ = true; }

private:
    void deliverReplies(Clock::time_point deadline);
    void logEvent(const char* kind, Text name);

    // Null without an embedded server, so it is checked before its outbox is shown. The host does
    // not delete it.
    server::GameServer* server_;
    Location location_;
    HttpClient http_;
    // Declared before socialNetwork_ and store_, which are built with it: it must be constructed
    // before them and outlive them.
    Shell shell_;
    SocialNetwork socialNetwork_;
    Store store_{shell_, server_};
    std::string bodyPieces_;
    std::string eventParameters_;
    // Starts at the clock's epoch, so the first deliver() polls at once unless a request is under
    // way.
    Clock::time_point nextPoll_;
    bool wantsToQuit_ = false;
};

} // namespace vantor::desktop
