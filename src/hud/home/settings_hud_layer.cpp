/*
 * Lays out the settings as a fixed part made in init() and two groups, options_ and profile_, that
 * are thrown away and built again when what they show changes. setupWithOptions() builds both
 * groups and setupProfile() only the second. A newly added address is written to the player at
 * once but sent to the server later by payOut(), with emailChanged_ marking that it is still to be
 * sent. Closing and logging out both go through payOut().
 */
#include "hud/home/settings_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

/// The longest address that mail can be sent to; a shorter cap would refuse real addresses.
constexpr int longestAddress = 254;
/// An address that long cannot stand in its box, so it is shown shortened.
constexpr int longestAddressShown = 26;

void explainEmail() {
    notice("Profile_EmailHelp_Title", text("Profile_EmailHelp_Message_New"), AlertId::emailHelp);
}

void explainSocialNetwork() {
    notice("Profile_FbHelp_Title", text("Profile_FbHelp_Message"), AlertId::socialHelp);
}

EngineString socialStatus(bool loggedIn, const Player& star) {
    if (!loggedIn)
        return text("Profile_FBStatus_NotLoggedIn");
    // The name is shown only when both the id and the name are known; with either one empty the
    // line just says that the star is logged in.
    if (star.fbId.empty() || star.fbName.empty())
        return text("Profile_FBStatus_LoggedInNoName");
    return format("%s %s", text("Profile_FBStatus_LoggedInAs"), star.fbName);
}

Build<BitmapLabel> statusLabel(const std::string& status, float y) {
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    return label(Font::small, status).fit(285).anchor(0, 0).at(90, y);
}

void reportSwitch(const char* event, bool on) {
    FlurryService::sharedInstance().addParam("on", on ? "1" : "0");
    FlurryService::sharedInstance().logEvent(event);
}

} // namespace

bool SettingsHUDLayer::init() {
    addBackground();
    addTitle(text("Settings_Title"), 314, 1.1f);
    addCloseButton({440, 283}, onPress(&SettingsHUDLayer::closeButtonPressed));
    add(sprite("profile_bar.png").at(240, 222));
    add(sprite("profile_bar.png").at(240, 143));
    addEmailField();
    add(sprite("profile_icon_mail.png").anchor(0, 0).at(20, 192));
    add(sprite("profile_icon_facebook.png").anchor(0, 0).at(20, 116));
    add(menuOf(button("hud_icon_help.png", whileActive(explainEmail)),
               button("hud_icon_help.png", onPress(explainSocialNetwork)))
            .column(38)
            .at(400, 170));
    return true;
}

void SettingsHUDLayer::addEmailField() {
    emailField_ = create<EasyTextField>(Point(240, 220));
    emailField_->setPlaceHolder("enter email");
    emailField_->setTextMaxLength(longestAddress);
    emailField_->setMaxWidth(166);
    // Only a well-formed address is filled in; otherwise the field keeps its placeholder.
    if (core().player->email.isEmailString())
        emailField_->setText(core().player->email);
    add(emailField_);
}

void SettingsHUDLayer::deactivate() {
    Screen::deactivate();
    // The field gives up the input focus along with the screen, so that typing does not go on in a
    // screen that is no longer active.
    emailField_->resignFirstResponder();
}

// The captions are chosen when the buttons are made, so a switch shows its new state only after
// this has run again.
void SettingsHUDLayer::setupWithOptions() {
    const Options& options = core().options;
    discard(options_);
    options_ = add(
        group().with(menuOf(blueButton(options.musicOn ? "Settings_ThemeMusicOn" : "Settings_ThemeMusicOff",
                                       onPress(&SettingsHUDLayer::toggleMusicButtonPressed)),
                            blueButton(options.sfxOn ? "Settings_SFXOn" : "Settings_SFXOff",
                                       whileActive([this] { toggleSFXButtonPressed(); })))
                         .row(20)
                         .at(240, 83)));
    // There is no logout backstage. The button goes into options_, so that it is discarded with
    // the rest of the group and does not pile up at each rebuild.
    if (!house().isBackstage())
        options_->add(
            menuOf(blueButton("Logout_Title", whileActive([this] { logoutButtonPressed(); }))).at(240, 40));
    setupProfile();
}

void SettingsHUDLayer::setupProfile() {
    discard(profile_);
    profile_ = add(group().with(emailLine(), socialLine()));
    // Runs at each rebuild, so switching the music or the sounds retests the profile objectives
    // too.
    core().checkProfileAgainstObjectives(ProfileEvent::retest);
}

Ref<Node> SettingsHUDLayer::emailLine() {
    const EngineString& address = core().player->email;
    // The button follows the stored address: it adds one when there is none and removes it
    // otherwise.
    if (address.empty())
        return group().with(
            statusLabel(text("Profile_EmailExplain"), 229),
            menuOf(button("friends_icon_add.png", onPress(&SettingsHUDLayer::emailAddButtonPressed)))
                .at(350, 210));

    // Only the shown copy is shortened; the player keeps the full address.
    const EngineString shown = AppCoreLayer::addDotsToString(address, longestAddressShown);
    return group().with(
        statusLabel(format("%s %s", shown, text("Profile_EmailHave")), 229),
        menuOf(button("shop_icon_cross.png", onPress(&SettingsHUDLayer::emailRemoveButtonPressed)))
            .at(350, 210));
}

Ref<Node> SettingsHUDLayer::socialLine() {
    const bool loggedIn = FacebookService::sharedInstance().isSessionValid();
    // The press handler keeps the login state that the caption was made from, so a press does what
    // the caption says even if the session has changed since. Another setupProfile() is needed to
    // bring both up to date.
    return group().with(statusLabel(socialStatus(loggedIn, *core().player), 150),
                        menuOf(button("button_blue.png", onPress([loggedIn] { fbButtonClick(loggedIn); }))
                                   .with(buttonCaption(loggedIn ? "Facebook logout" : "Facebook login")))
                            .at(240, 135));
}

void SettingsHUDLayer::emailAddButtonPressed() {
    const EngineString address = emailField_->getText();
    // A refused entry leaves the player with an empty address, which is saved right away. The line
    // needs no rebuild, since the add button is only there while the address is empty.
    if (!address.isEmailString()) {
        notice("Generic_Error_Title", text("Invalid_Email_Message"), AlertId::invalidEntry);
        core().player->email.clear();
        return core().server_setPlayer();
    }
    emailField_->resignFirstResponder();
    // Puts off the save until payOut(), when the screen is closed or the star logs out.
    emailChanged_ = true;
    core().player->email = address;
    setupProfile();
}

void SettingsHUDLayer::emailRemoveButtonPressed() {
    emailField_->clearText();
    core().player->email.clear();
    // Unlike an added address, a removal is sent at once.
    core().server_setPlayer();
    setupProfile();
}

void SettingsHUDLayer::fbButtonClick(bool loggedIn) {
    if (loggedIn)
        FacebookService::sharedInstance().logout();
    else
        FacebookService::sharedInstance().login();
    core().checkProfileAgainstObjectives(ProfileEvent::retest);
}

void SettingsHUDLayer::toggleMusicButtonPressed() {
    core().setMusicStatus(!core().options.musicOn);
    // Read back after the change, so the event reports the new state.
    reportSwitch("SETTINGS_MUSIC", core().options.musicOn);
    setupWithOptions();
}

void SettingsHUDLayer::toggleSFXButtonPressed() {
    core().setSFXStatus(!core().options.sfxOn);
    core().playSFX(Sfx::click); // heard only when the sounds have just come on
    reportSwitch("SETTINGS_SFX", core().options.sfxOn);
    setupWithOptions();
}

void SettingsHUDLayer::payOut() {
    // The flag is cleared as it is read, so one change is sent once even if payOut() is called
    // again.
    if (std::exchange(emailChanged_, false))
        core().server_setPlayer();
}

void SettingsHUDLayer::logoutButtonPressed() {
    // Saved before the logout, while the player is still the one whose address was changed.
    payOut();
    core().logoutHouse();
}

void SettingsHUDLayer::closeButtonPressed() {
    // payOut() clears the flag, so it is copied first; the status bar and the objectives are
    // brought up to date only after a change.
    const bool emailChanged = emailChanged_;
    payOut();
    house().hideSettingsHUD();
    if (emailChanged) {
        house().updateStatusHUDForPlayer(*core().player);
        core().checkProfileAgainstObjectives(ProfileEvent::retest);
    }
}

} // namespace vantor
