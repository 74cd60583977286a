// What every floor may reach: the language, the text table, and the few things that are needed from above.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"

#include <mutex>
#include <optional>

namespace vantor {

class AppCoreLayer;
class MenuSceneLayer;
enum class SocialRequestKind;

enum class Language { english, french };

/// The factors that scale catalogue prices. Nothing means the data file's price.
class SaleFactors {
public:
    virtual ~SaleFactors() = default;
    /// By ShopType.
    virtual std::optional<double> shopSaleFactor(int type) const = 0;
    /// By ClothingLayer.
    virtual std::optional<double> styleSaleFactor(int layerId) const = 0;
};

class ProcessMutexOwner {
public:
    virtual ~ProcessMutexOwner() = default;
    virtual std::mutex& getProcessMutex() = 0;
};

/// Remembers which social-network request is outstanding.
class SocialRequestTracker {
public:
    virtual ~SocialRequestTracker() = default;
    virtual void setSocialRequestKind(SocialRequestKind kind) = 0;
};

/// Credits what the store has sold.
class PurchaseReceiver {
public:
    virtual ~PurchaseReceiver() = default;
    virtual bool isStarLoaded() const = 0;
    virtual void iapPurchaseComplete(const EngineString& productId) = 0;
};

/// Owns nothing that it points to.
class Common {
public:
    static Common& sharedCommon();

    /// The key's text in the player's language. A key without one is reported and given back.
    EngineString getLocalisedString(const std::string& key) const;

    AppCoreLayer* appCoreLayer = nullptr;
    MenuSceneLayer* menuSceneLayer = nullptr;
    Language language = Language::english;
    Weak<SaleFactors> saleFactors;
    Weak<ProcessMutexOwner> processMutexOwner;
    Weak<SocialRequestTracker> socialRequestTracker;
    Weak<PurchaseReceiver> purchaseReceiver;
};

/// Whichever of a record's two texts is in the player's language.
EngineString inPlayersLanguage(const EngineString& english, const EngineString& french);

/// Holds the process mutex, if there is one yet, for as long as it lives.
class EasyMutex {
public:
    EasyMutex();
    ~EasyMutex();

private:
    std::unique_lock<std::mutex> lock_;
};

} // namespace vantor
