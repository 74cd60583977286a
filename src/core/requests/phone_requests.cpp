// The VaroVozov service.
#include "core/app_core_layer.h"
#include "core/requests/bodies.h"

namespace vantor {

// Sends no body. An answer too short to hold settings is accepted by the handler as a star without
// any.
void AppCoreLayer::server_spmGetVaroVozovSettings() {
    request("spm_getVaroVozovSettings.php", {}, &AppCoreLayer::spmGetVaroVozovSettingsLoadedData);
}

// The number goes in as typed. objectWith escapes it, so a quote or backslash cannot break the
// JSON.
void AppCoreLayer::server_spmNewPhoneNumber(const EngineString& number) {
    request("spm_newPhoneNumber.php", objectWith("phoneNumber", number),
            &AppCoreLayer::spmNewPhoneNumberLoadedData);
}

void AppCoreLayer::server_spmPhoneConfirm(const EngineString& code) {
    request("spm_phoneConfirm.php", objectWith("code", code), &AppCoreLayer::spmPhoneConfirmLoadedData);
}

void AppCoreLayer::server_spmResendConfirm() {
    request("spm_resendConfirm.php", {}, &AppCoreLayer::spmResendConfirmLoadedData);
}

void AppCoreLayer::server_spmRemovePhoneNumber() {
    request("spm_removePhoneNumber.php", {}, &AppCoreLayer::spmRemovePhoneNumberLoadedData);
}

// One script serves four cases, on or off for phone or email. The handlers ignore the reply's
// text, so the right one must be picked now, from the arguments.
void AppCoreLayer::server_spmActivate(bool activate, AlertChannel channel, ContactWindow window) {
    const bool phone = channel == AlertChannel::phone;
    const ReplyHandler on =
        phone ? &AppCoreLayer::spmTurnOnPhoneLoadedData : &AppCoreLayer::spmTurnOnEmailLoadedData;
    const ReplyHandler off =
        phone ? &AppCoreLayer::spmTurnOffPhoneLoadedData : &AppCoreLayer::spmTurnOffEmailLoadedData;
    // The numbers are sent as quoted texts, and the flag goes as "1" or "0".
    request("spm_activate.php",
            format(R"({ "activate":"%d", "type":"%d", "timeStart":"%d", "timeEnd":"%d" })", activate, channel,
                   window.start, window.end),
            activate ? on : off);
}

// Sends the window as it comes, without converting it. readPhoneSettings stores converted indexes
// on the star, so a caller must convert those back before passing them here.
void AppCoreLayer::server_spmChangeTime(ContactWindow universalWindow) {
    request("spm_changeTimes.php",
            format(R"({"timeStart":"%d", "timeEnd":"%d"})", universalWindow.start, universalWindow.end),
            &AppCoreLayer::spmChangeTimesLoadedData);
}

// The player's backstage flag is not touched here; it is cleared when the reply arrives.
void AppCoreLayer::server_spmFinishBackstage() {
    request("spm_finishBackstage.php", {}, &AppCoreLayer::spmFinishedBackstageLoadedData);
}

} // namespace vantor
