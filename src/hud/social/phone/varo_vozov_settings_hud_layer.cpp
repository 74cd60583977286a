/*
 * Builds the frame of the phone settings and its main page, and follows requests through to their
 * replies. beginPage empties one shared container for each new page, while the text fields and
 * switches live outside it and are shown or hidden by showControls. A request goes through
 * waitFor, which makes the layer inactive; a reply that switches alerts writes the result to
 * player_, wakes the layer and has the page built again. The main page is drawn from player_ and
 * window_, so setupForPlayer fills both before showing it.
 */
#include "hud/social/phone/varo_vozov_settings_hud_layer.h"

#include "engine/log.h"
#include "hud/social/phone/contact_window.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int introductionHelpPage = 1000;
constexpr int phoneNumberHelpPage = 1002;
constexpr int longestAddressShown = 20;

Build<BitmapLabel> heading(const char* key) {
    return label(Font::small, text(key)).fit(105).anchor(0, 1);
}

Build<BitmapLabel> statusLine(const std::string& words) {
    return label(Font::small, words).fit(195).anchor(0.5f, 1);
}

} // namespace

bool VaroVozovSettingsHUDLayer::init() {
    addBackground();
    titleLabel_ = addTitle("", 309, 0.9f);
    // An open time picker silences the help button, but the country picker does not, because
    // isTimePickerOpen also asks for the main page.
    const auto help = [this, press = onPress(&Self::questionButtonPressed)] {
        if (!isTimePickerOpen())
            press();
    };
    add(menuOf(button("hud_icon_help.png", help)).at(40, 285));
    pageContainer_ = add(group());

    phoneField_ = addField(phoneNumber, {230, 190}, "SPS_PhonePlaceholder", 12, 146);
    phoneField_->setKeyboardType(KeyboardType::numberPad);
    countryField_ = addField(country, {70, 190}, "SPS_CodePlaceholder", 2, 80);
    codeField_ = addField(code, {220, 222}, "SPS_CodePlaceholder", 6, 120);
    emailSwitch_ = addSwitch(AlertChannel::email, {-70, 75});
    phoneSwitch_ = addSwitch(AlertChannel::phone, {145, 75});
    // activate and deactivate call this too, so the five controls have to exist before either
    // runs. With page_ still none, this first call hides them all.
    showControls();
    return true;
}

EasyTextField* VaroVozovSettingsHUDLayer::addField(Field id, Point position, const char* placeholderKey,
                                                   int length, float width) {
    const auto field = create<EasyTextField>(position);
    field->setTextfieldID(id);
    field->setDelegate(this);
    field->setPlaceHolder(text(placeholderKey));
    field->setTextMaxLength(length);
    field->setBox(width);
    return add(field);
}

ToggleSwitch* VaroVozovSettingsHUDLayer::addSwitch(AlertChannel channel, Point position) {
    ToggleSwitch* toggle =
        add(build(ToggleSwitch::initWithStatus(false)).tag(static_cast<int>(channel)).at(position));
    toggle->setDelegate(this);
    return toggle;
}

void VaroVozovSettingsHUDLayer::activate() {
    Screen::activate();
    showControls();
}

void VaroVozovSettingsHUDLayer::deactivate() {
    Screen::deactivate();
    showControls();
}

/// The switches and fields know nothing of the active flag, so they are there only while they may be used.
void VaroVozovSettingsHUDLayer::showControls() {
    // A control needs three things at once: an active layer, no open picker and its own page.
    // showControls must therefore run after a change to any of them.
    const auto isUsable = [this](Page page) { return isActive() && !picker_ && page_ == page; };
    emailSwitch_->setVisible(isUsable(Page::main));
    phoneSwitch_->setVisible(isUsable(Page::main));
    phoneField_->setVisible(isUsable(Page::phoneEntry));
    countryField_->setVisible(isUsable(Page::phoneEntry));
    codeField_->setVisible(isUsable(Page::confirmCode));
    for (EasyTextField* field : {phoneField_, codeField_}) {
        if (!field->isVisible())
            field->resignFirstResponder();
    }
}

Node& VaroVozovSettingsHUDLayer::beginPage(Page page, const char* titleKey, const char* cornerPicture,
                                           void (Self::*cornerPressed)()) {
    // page_ is set before hidePicker, whose call of showControls decides by page_ which fields and
    // switches to show.
    page_ = page;
    hidePicker();
    titleLabel_->setText(text(titleKey));
    pageContainer_->removeAllChildren();
    // The tick and the back buttons stand clear of the pickers, and answer while one is open.
    pageContainer_->add(menuOf(button(cornerPicture, onPress(cornerPressed))).at(435, 283));
    return *pageContainer_;
}

// The test for a picker runs at each press, not when the button is made, so buttons built before a
// picker opens fall silent while it is up and answer again once it is gone.
Handler VaroVozovSettingsHUDLayer::onPagePress(Handler handler) {
    return [this, press = onPress(std::move(handler))] {
        if (!picker_)
            press();
    };
}

Handler VaroVozovSettingsHUDLayer::onPagePress(void (Self::*handler)()) {
    return onPagePress([=, this] { (this->*handler)(); });
}

Build<MenuItem> VaroVozovSettingsHUDLayer::smallButton(const std::string& caption, Handler handler,
                                                       const char* picture, Caption place) {
    return button(picture, std::move(handler)).scale(0.7f).with(buttonCaption(caption, place));
}

void VaroVozovSettingsHUDLayer::showPicker(ListPicker::Entries first, ListPicker::Entries second,
                                           Handler confirm) {
    // The picker's own buttons use onPress, since onPagePress would ignore them for as long as
    // picker_ is set.
    picker_ = add(create<ListPicker>(std::move(first), std::move(second), onPress(std::move(confirm)),
                                     onPress(&Self::hidePicker)));
    showControls();
}

void VaroVozovSettingsHUDLayer::hidePicker() {
    discard(picker_);
    showControls();
}

/// Times are picked only on the main page, and countries only on the phone-entry page.
bool VaroVozovSettingsHUDLayer::isTimePickerOpen() const {
    return picker_ && page_ == Page::main;
}

// Being inactive hides the fields and switches through showControls until replyArrived activates
// the layer again.
void VaroVozovSettingsHUDLayer::waitFor(const char* loadingKey) {
    deactivate();
    house().showLoadingWithString(text(loadingKey));
}

void VaroVozovSettingsHUDLayer::replyArrived() {
    if (!isShielded())
        activate();
}

// With no page shown yet there is nothing to fall back on, so the layer closes. Otherwise the main
// page is built again from the star, which an unanswered switch request has not changed, and the
// switches return to their former state.
void VaroVozovSettingsHUDLayer::requestsDropped() {
    if (page_ == Page::none)
        house().hideVaroVozovSettingsHUD();
    else
        setupForMainScreen();
}

void VaroVozovSettingsHUDLayer::reloadSettings() {
    waitFor("SPS_LoadingSPS");
    core().server_spmGetVaroVozovSettings();
}

// Phone alerts count as active only with credit left: switched on with 0 calls and 1 SMS is
// active, with 0 of both it is not. E-mail alerts play no part.
bool VaroVozovSettingsHUDLayer::isVaroVozovActive() const {
    return player_->spPhoneOn && (player_->spCallsRemaining > 0 || player_->spSmsRemaining > 0);
}

void VaroVozovSettingsHUDLayer::setupForPlayer(Player* star) {
    replyArrived();
    player_ = star;
    chosenPackageId_.reset();
    if (star->email.empty())
        star->spEmailOn = false;
    window_ = {star->spTimeStartIndex, star->spTimeEndIndex};
    logLine("setup timeindexes are %d, %d", window_.start, window_.end);

    // The window is compared in the converted form that is also sent to the server, not as the
    // star holds it. A star with a saved number, or with either alert on, is never treated as new.
    const bool firstTime = !star->spEmailOn && !star->spPhoneOn && star->spPhoneNumber.empty() &&
                           AppCoreLayer::getUniversalDateIndexesWithIndex1(window_) == ContactWindow{};
    if (firstTime) {
        logLine("First time !");
        window_ = firstContactWindow;
    }
    setupForMainScreen();
    // The help opens last because it reads page_, which setupForMainScreen has just set.
    if (firstTime)
        questionButtonPressed();
}

// The main page

void VaroVozovSettingsHUDLayer::setupForMainScreen() {
    Node& page = beginPage(Page::main, "SPS_Title", "shop_icon_tick.png", &Self::closeButtonPressed);
    page.add(sprite("star_settings_box.png").at(240, 140).z(-1));
    addEmailColumn(page);
    addPhoneColumn(page);
    addContactWindow(page);

    const EngineString remaining =
        format("%s %s: %d %s: %d", text("SPS_PhoneContactRemaining"), text("SPS_PackageHeadingSMS"),
               player_->spSmsRemaining, text("SPS_PackageHeadingCalls"), player_->spCallsRemaining);
    page.add(label(Font::small, remaining).fit(235).anchor(0, 0.5f).at(35, 106));

    // In French the button is drawn at 0.8 of its width. The caption is its child and shrinks with
    // it, so it is widened first: 0.5 / 0.8 = 0.625, and 0.625 * 0.8 gives 0.5 again.
    const float narrowing = core().language == Language::french ? 0.8f : 1;
    auto caption =
        label(Font::title, text("SPS_PackageButton")).scale(0.5f).scaleX(0.5f / narrowing).at(90, 12);
    auto packages = button("star_get_button.png", onPagePress(&Self::packageButtonPressed))
                        .scaleX(narrowing)
                        .with(caption);
    page.add(menuOf(packages).colour(player_->spPhoneOn ? colours::white : colours::grey).at(368, 110));
}

void VaroVozovSettingsHUDLayer::addEmailColumn(Node& page) {
    const EngineString& address = player_->email;
    // The switch outlives the page, so its position is set anew from the star each time the page
    // is built.
    emailSwitch_->switchToState(player_->spEmailOn);
    page.add(heading("VaroVozov_EmailsStatus").at(38, 249));
    page.add(statusLine(address.empty() ? text("SPS_EmailContactRemainingNoEmail")
                                        : AppCoreLayer::addDotsToString(address, longestAddressShown))
                 .at(130, 219));
    page.add(menuOf(smallButton(text("SPS_SetupPhoneButton"), onPagePress([] { house().showSettingsHUD(); })))
                 .at(130, 183));
}

void VaroVozovSettingsHUDLayer::addPhoneColumn(Node& page) {
    phoneSwitch_->switchToState(player_->spPhoneOn);
    page.add(heading("VaroVozov_PhoneStatus").at(255, 249));
    page.add(menuOf(smallButton(text("SPS_SetupPhoneButton"), onPagePress(&Self::setupPhoneButtonPressed)))
                 .colour(player_->spPhoneOn ? colours::white : colours::grey)
                 .at(355, 183));
    if (player_->spPhoneNumber.empty()) {
        page.add(statusLine(text("SPS_PhoneNumberNone")).at(355, 219));
        return;
    }
    const char* state = player_->spPhoneConfirmed ? "SPS_PhoneNumberConfirmed" : "SPS_PhoneNumberUnconfirmed";
    page.add(statusLine(player_->spPhoneNumber + " " + text(state)).at(355, 219));
    page.add(menuOf(smallButton(text("SPS_RemovePhoneButton"), onPagePress(&Self::removePhoneButtonPressed),
                                "button_red.png"))
                 .at(355, 152));
}

void VaroVozovSettingsHUDLayer::closeButtonPressed() {
    house().hideVaroVozovSettingsHUD();
}

void VaroVozovSettingsHUDLayer::questionButtonPressed() {
    house().showHelpHUDAtPage(page_ == Page::phoneEntry ? phoneNumberHelpPage : introductionHelpPage, false);
}

// Switching alerts on and off

void VaroVozovSettingsHUDLayer::switchChanged(int tag) {
    core().playSFX(Sfx::click);
    const auto channel = static_cast<AlertChannel>(tag);
    // What to ask for is decided by the star's stored flag and not by the switch, since the star
    // changes only when the server has replied.
    if (channel == AlertChannel::phone ? player_->spPhoneOn : player_->spEmailOn) {
        waitFor("SPS_LoadingTurnOff");
        core().server_spmActivate(false, channel, window_);
    } else if (channel == AlertChannel::email && player_->email.empty()) {
        // No request is sent here. The switch is put back to off when the alert reports its button
        // to alertViewButtonPressedWithID.
        notice("SPS_NoEmail_AlertTitle", text("SPS_NoEmail_AlertMessage"), AlertId::noEmailAddress, this);
    } else {
        waitFor("SPS_LoadingTurnOn");
        // Turning on sends a default window; the chosen one follows in a request of its own.
        core().server_spmActivate(true, channel, {});
        core().server_spmChangeTime(AppCoreLayer::getUniversalDateIndexesWithIndex1(window_));
    }
}

void VaroVozovSettingsHUDLayer::alertsSwitched(bool Player::*channel, bool on) {
    (*player_).*channel = on;
    // The bonus needs the phone flag already written, because isVaroVozovActive reads it. With 2
    // calls left and a goldPackage of 0 it is still false; switching e-mail cannot affect it.
    if (channel == &Player::spPhoneOn)
        player_->sparkleBonus = isVaroVozovActive() && player_->goldPackage != 0;
    replyArrived();
    setupForMainScreen();
}

void VaroVozovSettingsHUDLayer::serverTurnedOnPhone() {
    alertsSwitched(&Player::spPhoneOn, true);
    notice("SPS_PhoneTurnedOnAlert_Title", text("SPS_PhoneTurnedOnAlert_Message"));
}

void VaroVozovSettingsHUDLayer::serverTurnedOnEmail() {
    alertsSwitched(&Player::spEmailOn, true);
    notice("SPS_EmailTurnedOnAlert_Title", text("SPS_EmailTurnedOnAlert_Message"));
}

void VaroVozovSettingsHUDLayer::serverTurnedOffPhone() {
    alertsSwitched(&Player::spPhoneOn, false);
}

void VaroVozovSettingsHUDLayer::serverTurnedOffEmail() {
    alertsSwitched(&Player::spEmailOn, false);
}

void VaroVozovSettingsHUDLayer::alertViewButtonPressedWithID(AlertId alertId, int buttonId) {
    // The first three alerts act whichever button closed them; the other two act only on the
    // confirm button, and any other answer leaves the page as it is.
    switch (alertId) {
    case AlertId::phoneCodeSent: return setupForConfirmCode();
    case AlertId::phoneCodeConfirmed: return numberIsConfirmed();
    case AlertId::noEmailAddress: return emailSwitch_->switchToState(false);
    case AlertId::confirmCodeLater:
        if (buttonId == confirmButton) {
            chosenPackageId_.reset();
            setupForMainScreen();
        }
        return;
    case AlertId::removePhoneNumber:
        if (buttonId == confirmButton)
            removePhoneNumber();
        return;
    default: return;
    }
}

} // namespace vantor
