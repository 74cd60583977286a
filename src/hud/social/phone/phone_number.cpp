// The phone's number: entering it, confirming it with the code that is sent to it, and removing it.
#include "engine/log.h"
#include "hud/social/phone/varo_vozov_settings_hud_layer.h"

namespace vantor {
namespace {

constexpr const char* defaultCountryCode = "44";
// The stored number is the country code followed directly by the rest, with no separator.
// Splitting it relies on codes of exactly two characters.
constexpr int countryCodeLength = 2;
constexpr int resendLimitReached = -1;

// What a country asks of the number without its code: its length, and the text shown if the number
// does not fit.
struct NumberRule {
    size_t length;
    const char* errorKey;
};

/// By the rows of the country table.
constexpr std::array<NumberRule, 2> numberRules{{
    {10, "SPS_InvalidPhone_Message_UKNumber"},
    {9, "SPS_InvalidPhone_Message_FrenchNumber"},
}};

const ObjectDictionary& countries() {
    return AppCoreLayer::getPlistDictionary("CountryCodes.plist");
}

// Finds the table row whose code equals the given one, or nothing. The row doubles as the index
// into numberRules, so both must keep the same order.
std::optional<size_t> getRowForCountryCode(const EngineString& code) {
    for (int row = 0; row < countries().count(); ++row) {
        logLine("compare %s with %s", countries().item(row).text("Code"), code);
        // Codes are compared as integers, not as text.
        if (countries().item(row).integer("Code") == code.toInt())
            return row;
    }
    return std::nullopt;
}

Build<BitmapLabel> caption(const std::string& words) {
    return label(Font::small, words).anchor(0, 0);
}

} // namespace

void VaroVozovSettingsHUDLayer::setupPhoneButtonPressed() {
    // A package chosen earlier and backed out of would otherwise be bought once this number is confirmed.
    chosenPackageId_.reset();
    if (player_->spPhoneOn)
        setupForPhoneEntry();
    else
        notice("SPS_PhoneCantChangeAlert_Title", text("SPS_PhoneCantChangeAlert_Message"));
}

void VaroVozovSettingsHUDLayer::removePhoneButtonPressed() {
    question("SPS_RemovePhoneSureAlert_Title", text("SPS_RemovePhoneSureAlert_Message"),
             AlertId::removePhoneNumber, this);
}

// Sends the request and leaves the stored number alone. It is cleared in serverRemovedPhoneNumber,
// once the server has answered.
void VaroVozovSettingsHUDLayer::removePhoneNumber() {
    waitFor("SPS_LoadingRemovingPhoneNumber");
    core().server_spmRemovePhoneNumber();
}

void VaroVozovSettingsHUDLayer::serverRemovedPhoneNumber() {
    // The player's data is cleared before the main screen is built, so that screen is drawn
    // without the old number.
    player_->spPhoneNumber.clear();
    player_->spPhoneConfirmed = false;
    replyArrived();
    setupForMainScreen();
}

// Entering the number

void VaroVozovSettingsHUDLayer::setupForPhoneEntry() {
    Node& page =
        beginPage(Page::phoneEntry, "SPS_Title", "shop_icon_back.png", &Self::phoneEntryBackButtonPressed);
    // Splits the stored number over the two fields: "441234567890" gives "44" and "1234567890".
    // The size test also keeps substr from starting beyond the end, which throws for a standard
    // string.
    if (const EngineString& number = player_->spPhoneNumber; number.size() >= countryCodeLength) {
        countryField_->setText(number.substr(0, countryCodeLength));
        phoneField_->setText(number.substr(countryCodeLength));
    } else {
        countryField_->setText(defaultCountryCode);
    }

    const EngineString help = text("SPS_EnterPhoneNumber") + " " + text("SPS_EnterPhoneHelpNumberHelp");
    page.add(plainLabel(help, 13, {440, 130}).anchor(0.5f, 1).at(240, 256));
    page.add(caption(text("SPS_EnterPhoneNumberCountry")).at(28, 205));
    page.add(caption(text("SPS_EnterPhoneNumberNumber")).at(152, 205));
    page.add(caption("(0)").scale(1.1f).at(130, 181));
    page.add(
        menuOf(smallButton(text("SPS_EnterPhoneButton"), onPagePress(&Self::phoneEntryConfirmButtonPressed),
                           "button_green.png", {0.8f, 19}))
            .at(397, 190));
}

// Returning false for the country field refuses ordinary typing there. The picker opens instead,
// so the code comes from the table.
bool VaroVozovSettingsHUDLayer::textFieldShouldBeginEditing(int fieldId) {
    if (fieldId == country)
        showCountryPicker();
    return fieldId != country;
}

void VaroVozovSettingsHUDLayer::showCountryPicker() {
    ListPicker::Entries names;
    for (int row = 0; row < countries().count(); ++row)
        names.push_back(countries().item(row).text("Country"));
    // The names were added in table order, so the picked position is also the table row. It has to
    // be read before hidePicker() puts the picker away.
    showPicker(names, {}, [this] {
        logLine("Chosen country row %d", picker_->firstSelection());
        countryField_->setText(countries().item(picker_->firstSelection()).text("Code"));
        hidePicker();
    });
}

// Checks the number against the rule of its country before anything is sent. A number that breaks
// the rule brings the country's own message and empties the field.
bool VaroVozovSettingsHUDLayer::allowCode() {
    const auto row = getRowForCountryCode(countryField_->getText());
    logLine("chosen country from %s is %d", countryField_->getText(), row ? static_cast<int>(*row) : -1);
    // The row is tested before it is used as an index, since the country table may have more rows
    // than there are rules.
    if (!row || *row >= numberRules.size())
        return false;
    const EngineString number = phoneField_->getText();
    // Length and characters are both tested: for row 0, "123456789" fails with 9 characters
    // instead of 10, and "12345abcde" fails because letters remain after the removal.
    if (number.size() == numberRules[*row].length &&
        number.stringByRemovingCharacterInSet("+1234567890").empty())
        return true;
    notice("SPS_InvalidPhone_Title", text(numberRules[*row].errorKey));
    phoneField_->clearText();
    return false;
}

void VaroVozovSettingsHUDLayer::phoneEntryConfirmButtonPressed() {
    if (!allowCode())
        return;
    // Kept in a member because serverSavedPhoneNumber needs it when the reply comes, and the reply
    // does not repeat the number.
    enteredNumber_ = countryField_->getText() + phoneField_->getText();
    logLine("Concatenated number is %s", enteredNumber_);
    // Decides how far the player still has to go. A changed number loses its confirmation and goes
    // to the server; an unchanged, unconfirmed one goes straight to the code page without a new
    // request. A confirmed one continues with the chosen package if there is one, or else returns
    // to the main screen.
    if (enteredNumber_ != player_->spPhoneNumber) {
        player_->spPhoneConfirmed = false;
        player_->spPhoneNumber = enteredNumber_;
        waitFor("SPS_LoadingSendingCode");
        core().server_spmNewPhoneNumber(enteredNumber_);
    } else if (!player_->spPhoneConfirmed) {
        setupForConfirmCode();
    } else if (chosenPackageId_) {
        makePurchaseOfPackageWithId(*chosenPackageId_);
    } else {
        setupForMainScreen();
    }
}

void VaroVozovSettingsHUDLayer::phoneEntryBackButtonPressed() {
    // A chosen package means the player came from the package table, so back leads there.
    if (chosenPackageId_)
        setupForPackageChoice();
    else
        setupForMainScreen();
}

void VaroVozovSettingsHUDLayer::serverSavedPhoneNumber(const EngineString& reply) {
    // The reply "0" means the number was refused; any other reply is taken as saved. Either way
    // the number counts as unconfirmed until a code has been tested.
    const bool refused = reply == "0";
    player_->spPhoneConfirmed = false;
    // A refused number is wiped, so entering it again differs from the stored one and is sent
    // again instead of leading to the code page.
    player_->spPhoneNumber = refused ? "" : enteredNumber_;
    replyArrived();
    // After a refusal the page is not changed, so the number can be corrected on the spot.
    if (refused)
        return notice("SPS_BadNumberAlert_Title", text("SPS_BadNumberAlert_Message"));
    notice("SPS_PhoneCodeSentAlert_Title", text("SPS_PhoneCodeSentAlert_Message"), AlertId::phoneCodeSent,
           this);
    setupForConfirmCode();
}

// Confirming it

void VaroVozovSettingsHUDLayer::setupForConfirmCode() {
    Node& page =
        beginPage(Page::confirmCode, "SPS_Title", "shop_icon_back.png", &Self::confirmCodeLaterButtonPressed);
    page.add(label(Font::small, text("SPS_EnterConfirmCode")).anchor(0.5f, 0).at(240, 240));
    page.add(menuOf(smallButton(text("SPS_ConfirmCodeButton"),
                                onPagePress(&Self::confirmCodeConfirmButtonPressed)))
                 .at(397, 226));
    page.add(menuOf(smallButton(text("SPS_ConfirmCodeResetButton"),
                                onPagePress(&Self::confirmCodeResendButtonPressed)))
                 .at(80, 226));
    // Goes back to the entry page, which fills its fields from the stored number.
    page.add(menuOf(smallButton(text("SPS_ConfirmCodeEditButton"), onPagePress(&Self::setupForPhoneEntry)))
                 .at(397, 186));
    // On the page at full size: in the resend button's own points, scaled 0.7, it would stand above the
    // screen.
    const EngineString number = format("%s: %s", text("SPS_CurrentPhoneNumberIs"), player_->spPhoneNumber);
    page.add(label(Font::small, number).fit(285).anchor(1, 0.5f).at(310, 190));
    codeField_->becomeFirstResponder();
}

void VaroVozovSettingsHUDLayer::confirmCodeConfirmButtonPressed() {
    // The code goes out as typed, with no check here. serverTestedConfirmationCode receives the
    // verdict.
    waitFor("SPS_LoadingConfirmingCode");
    core().server_spmPhoneConfirm(codeField_->getText());
}

void VaroVozovSettingsHUDLayer::confirmCodeResendButtonPressed() {
    waitFor("SPS_LoadingSendingCode");
    core().server_spmResendConfirm();
}

void VaroVozovSettingsHUDLayer::confirmCodeLaterButtonPressed() {
    // With a purchase under way, leaving now would interrupt it, so the player is asked first.
    // Without one the main screen opens directly.
    if (chosenPackageId_)
        question("SPS_CodeConfirmedLaterAlert_Title", text("SPS_CodeConfirmedLaterAlert_Message"),
                 AlertId::confirmCodeLater, this);
    else
        setupForMainScreen();
}

void VaroVozovSettingsHUDLayer::serverTestedConfirmationCode(const EngineString& reply) {
    replyArrived();
    // Only the exact reply "1" confirms the number. Any other text, an empty one included, leaves
    // it unconfirmed.
    player_->spPhoneConfirmed = reply == "1";
    if (player_->spPhoneConfirmed)
        notice("SPS_CodeConfirmedAlert_Title", text("SPS_CodeConfirmedAlert_Message"),
               AlertId::phoneCodeConfirmed, this);
    else
        notice("SPS_CodeUnconfirmedAlert_Title", text("SPS_CodeUnconfirmedAlert_Message"));
}

void VaroVozovSettingsHUDLayer::serverResentConfirmationCode(int result) {
    replyArrived();
    // Just this one value reports that no more codes will be sent; every other result is shown as
    // a code sent.
    if (result == resendLimitReached)
        notice("SPS_PhoneCodeLimitAlert_Title", text("SPS_PhoneCodeLimitAlert_Message"));
    else
        notice("SPS_PhoneCodeSentAlert_Title", text("SPS_PhoneCodeSentAlert_Message"), AlertId::phoneCodeSent,
               this);
    // The reply may come after the player has left the page, so the code field gets the focus back
    // only while its page is showing.
    if (page_ == Page::confirmCode)
        codeField_->becomeFirstResponder();
}

// Picks up where the confirmation interrupted the player: a chosen package is bought now,
// otherwise the settings are loaded afresh.
void VaroVozovSettingsHUDLayer::numberIsConfirmed() {
    if (chosenPackageId_)
        makePurchaseOfPackageWithId(*chosenPackageId_);
    else
        reloadSettings(); // a confirmed number may have brought the free package
}

} // namespace vantor
