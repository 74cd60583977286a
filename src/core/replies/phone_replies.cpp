// The VaroVozov service.
#include "core/app_core_layer.h"
#include "engine/log.h"

namespace vantor {
namespace {

/// A star without settings gets a reply no longer than this.
constexpr size_t longestBlankReply = 3;

// Checks all ten keys before the first write, so a reply that lacks one leaves the star exactly as
// it was.
bool readPhoneSettings(const Json& settings, Player& star) {
    if (!settings.hasAll({"sp_emailOn", "sp_phoneOn", "sp_subscriptionType", "sp_phoneNumber",
                          "sp_phoneConfirmed", "sp_smsRemaining", "sp_callsRemaining", "gold_package",
                          "sp_timeStart", "sp_timeEnd"}))
        return false;

    star.spEmailOn = settings["sp_emailOn"].flag();
    star.spPhoneOn = settings["sp_phoneOn"].flag();
    star.spSubscriptionType = settings["sp_subscriptionType"].integer();
    star.spPhoneNumber = settings["sp_phoneNumber"].text();
    star.spPhoneConfirmed = settings["sp_phoneConfirmed"].flag();
    star.spSmsRemaining = settings["sp_smsRemaining"].integer();
    star.spCallsRemaining = settings["sp_callsRemaining"].integer();
    star.goldPackage = settings["gold_package"].integer();
    // The start and end are converted together, and the star keeps the converted indexes. They can
    // therefore differ from the numbers that the reply carried.
    const ContactWindow window = AppCoreLayer::getLocalDateIndexesWithIndex1(
        {settings["sp_timeStart"].integer(), settings["sp_timeEnd"].integer()});
    star.spTimeStartIndex = window.start;
    star.spTimeEndIndex = window.end;
    logLine("thePlayer timeindexes are %d %d", window.start, window.end);
    return true;
}

} // namespace

// A reply of up to three characters, such as "[]", is not parsed: the star keeps the settings it
// has and the reply still counts as handled. A longer one must be readable, or the method returns
// false before it touches the wait for phone settings.
bool AppCoreLayer::spmGetVaroVozovSettingsLoadedData(const EngineString& reply) {
    if (reply.size() > longestBlankReply && !readPhoneSettings(Json::parse(reply), *player))
        return false;
    // The settings are stored by now, so both the startup checks and the house find them in place.
    if (arrived(Awaited::phoneSettings))
        startupChecksFinished();
    else
        house->loadedVaroVozovSettings();
    return true;
}

// The argument types are deduced from the member pointer alone. Without type_identity_t, a
// delegate method that takes const EngineString& would clash with the plain EngineString deduced
// from the argument, and the call would not compile.
template <class... Args>
bool AppCoreLayer::tellPhoneScreen(void (PhoneScreenDelegate::*result)(Args...),
                                   std::type_identity_t<Args>... args) {
    // Hidden before the screen is looked up, so the loading box goes away even when the phone
    // screen has closed. The result is then dropped, and the reply still counts as handled.
    house->hideLoading();
    if (PhoneScreenDelegate* screen = house->phoneScreen())
        (screen->*result)(args...);
    return true;
}

bool AppCoreLayer::spmNewPhoneNumberLoadedData(const EngineString& reply) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverSavedPhoneNumber, reply);
}

bool AppCoreLayer::spmPhoneConfirmLoadedData(const EngineString& reply) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverTestedConfirmationCode, reply);
}

// The only one of these handlers that turns the reply into a number before passing it on.
bool AppCoreLayer::spmResendConfirmLoadedData(const EngineString& reply) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverResentConfirmationCode, reply.toInt());
}

bool AppCoreLayer::spmRemovePhoneNumberLoadedData(const EngineString&) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverRemovedPhoneNumber);
}

bool AppCoreLayer::spmTurnOnPhoneLoadedData(const EngineString&) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverTurnedOnPhone);
}

bool AppCoreLayer::spmTurnOnEmailLoadedData(const EngineString&) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverTurnedOnEmail);
}

bool AppCoreLayer::spmTurnOffPhoneLoadedData(const EngineString&) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverTurnedOffPhone);
}

bool AppCoreLayer::spmTurnOffEmailLoadedData(const EngineString&) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverTurnedOffEmail);
}

bool AppCoreLayer::spmChangeTimesLoadedData(const EngineString&) {
    return tellPhoneScreen(&PhoneScreenDelegate::serverChangedTimes);
}

// The reply's text is ignored; its arrival is enough to end the backstage state. The flag is
// cleared even when the house has already left backstage, and the mini game is closed only if it
// has not.
bool AppCoreLayer::spmFinishedBackstageLoadedData(const EngineString&) {
    player->backstageOn = false;
    house->hideLoading();
    if (house->isBackstage())
        house->exitMiniGameMode();
    return true;
}

} // namespace vantor
