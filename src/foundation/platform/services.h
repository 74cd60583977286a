// The offer wall, the store, analytics, the location, notifications and screenshots, all through the host.
#pragma once

#include "engine/touch_dispatcher.h"
#include "foundation/singleton.h"

namespace vantor {

class TapJoyService : public Singleton<TapJoyService> {
public:
    void showCoinsOffersForUserId(const std::string& userId);
    void showCashOffersForUserID(const std::string& userId);
    void actionIsComplete(const std::string& actionId);
    void quitGame();
};

class InAppPurchaseDelegate {
public:
    virtual ~InAppPurchaseDelegate() = default;
    virtual void receivedIAPResponse(const EngineString& /*product*/, const EngineString& /*receipt*/,
                                     int /*status*/) {}
};

/// A finished purchase does not come back here: it goes to Common's PurchaseReceiver.
class InAppPurchaseService : public PlatformDelegate, public Singleton<InAppPurchaseService> {
public:
    void setDelegate(Weak<InAppPurchaseDelegate> delegate) { delegate_ = std::move(delegate); }
    void buyItem(const std::string& productId);
    void confirmNotification(const std::string& productId);

    void iapResponse(const EngineString& product, const EngineString& receipt, int status) override;

private:
    Weak<InAppPurchaseDelegate> delegate_;
};

class FlurryService : public Singleton<FlurryService> {
public:
    void logEvent(const std::string& name);
    void logTimedEvent(const std::string& name);
    void endTimedEvent(const std::string& name);
    /// For the next event.
    void addParam(const std::string& key, const std::string& value);
    void logEventWithParams(const std::string& name);
    void logTimedEventWithParams(const std::string& name);
};

class LocationService : public Singleton<LocationService> {
public:
    double getLatitude() const;
    double getLongitude() const;
};

class NotificationService : public Singleton<NotificationService> {
public:
    void sendNotification(const std::string& title, const std::string& text);
};

/// Pictures are named by their bare names in the data folder.
class ScreenshotService : public Singleton<ScreenshotService> {
public:
    /// The one photo that the game keeps.
    static constexpr const char* photo = "screenshot.png";

    void takeScreenshot(const std::string& name);
    void saveScreenshot(const std::string& name);
};

} // namespace vantor
