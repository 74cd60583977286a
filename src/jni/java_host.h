// The host as static methods of a Java activity class.
#pragma once

#include "foundation/platform/host.h"

#include <jni.h>

#include <optional>

namespace vantor {

/// A method that the class lacks, or that throws, gives 0 or false.
class JavaHost : public Host {
public:
    /// `activity` is a global reference that outlives this object.
    JavaHost(JavaVM& vm, jclass activity) : vm_(vm), activity_(activity) {}

    bool sendConnector(Text url, Text body, int connectorId) override;
    void addAppendData(Text piece) override;

    void showAlertView(Text title, Text message, Text button0, Text button1, Text button2,
                       int alertId) override;
    void showLoadingDialog() override;
    void hideLoadingDialog() override;

    int getSecondsFromGMT() override;
    double getDate() override;
    int getYearsForDate(double time) override;
    int getMonthsForDate(double time) override;
    int getWeeksForDate(double time) override;
    int getDaysForDate(double time) override;
    int getHoursForDate(double time) override;
    int getMinutesForDate(double time) override;
    int getSecondsForDate(double time) override;

    void fbLogin() override;
    void fbLogout() override;
    void fbGetPlayerInfo() override;
    void fbGetPlayerFriends() override;
    bool fbIsSessionValid() override;
    void fbPostImage(Text path) override;
    void fbPostLevelUp(Text story) override;

    void tjShowCoinsOffersForUserID(Text userId) override;
    void tjShowCashOffersForUserID(Text userId) override;
    void tjActionIsComplete(Text actionId) override;
    void iapBuyItem(Text productId) override;
    void iapConfirmNotification(Text productId) override;

    void flurryEvent(Text name) override;
    void flurryTimedEvent(Text name) override;
    void flurryEndTimedEvent(Text name) override;
    void flurryEventWithParams(Text name) override;
    void flurryAddParam(Text value, Text key) override;

    double getLatitude() override;
    double getLongitude() override;
    void sendNotification(Text title, Text text) override;
    void takeScreenshot(Text path) override;
    void saveScreenshot(Text path) override;
    void quitGame() override;

private:
    /// Calls a void method. False when it is missing or throws.
    template <class... Args>
    bool tell(const char* name, const Args&... args);
    template <class Result, class... Args>
    Result ask(const char* name, const Args&... args);
    /// The JNI signature follows from the types. Nothing when the method is missing or throws.
    template <class Result, class... Args>
    std::optional<jvalue> call(const char* name, const Args&... args);

    JavaVM& vm_;
    jclass activity_;
};

} // namespace vantor
