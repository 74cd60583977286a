// The phone: where the player says how, when and at which number VaroVozov may call the star on stage.
#pragma once

#include "core/app_core_layer.h"
#include "foundation/ui/easy_text_field.h"
#include "foundation/ui/toggle_switch.h"
#include "hud/common/panel.h"
#include "hud/social/phone/list_picker.h"

namespace vantor {

/// It is inactive while one of its requests is out, and changes the star when the reply has come.
class VaroVozovSettingsHUDLayer : public Screen,
                                  public PhoneScreenDelegate,
                                  public AlertViewDelegate,
                                  public ToggleSwitchDelegate,
                                  public EasyTextFieldDelegate {
public:
    bool init() override;
    void activate() override;
    void deactivate() override;
    void requestsDropped() override;
    void setupForPlayer(Player* star);
    /// Asks the server for the settings, and shows the main page when they have come.
    void reloadSettings();

    void serverSavedPhoneNumber(const EngineString& reply) override;
    void serverRemovedPhoneNumber() override;
    void serverTestedConfirmationCode(const EngineString& reply) override;
    void serverResentConfirmationCode(int result) override;
    void serverTurnedOnPhone() override;
    void serverTurnedOnEmail() override;
    void serverTurnedOffPhone() override;
    void serverTurnedOffEmail() override;
    void serverChangedTimes() override;

    void alertViewButtonPressedWithID(AlertId alertId, int buttonId) override;
    void switchChanged(int tag) override;
    bool textFieldShouldBeginEditing(int fieldId) override;

private:
    using Self = VaroVozovSettingsHUDLayer;
    enum class Page { none, main, packages, phoneEntry, confirmCode };
    enum Field { country = 1, phoneNumber, code };

    // The frame and the main page (varo_vozov_settings_hud_layer.cpp)
    EasyTextField* addField(Field id, Point position, const char* placeholderKey, int length, float width);
    ToggleSwitch* addSwitch(AlertChannel channel, Point position);
    Node& beginPage(Page page, const char* titleKey, const char* cornerPicture,
                    void (Self::*cornerPressed)());
    /// A button of the page, which an open picker covers.
    Handler onPagePress(Handler handler);
    Handler onPagePress(void (Self::*handler)());
    static Build<MenuItem> smallButton(const std::string& caption, Handler handler,
                                       const char* picture = "button_green.png", Caption place = {0.8f, 22});
    void showControls();
    void showPicker(ListPicker::Entries first, ListPicker::Entries second, Handler confirm);
    void hidePicker();
    bool isTimePickerOpen() const;
    void waitFor(const char* loadingKey);
    void replyArrived();
    bool isVaroVozovActive() const;
    void setupForMainScreen();
    void addEmailColumn(Node& page);
    void addPhoneColumn(Node& page);
    void alertsSwitched(bool Player::*channel, bool on);
    void closeButtonPressed();
    void questionButtonPressed();

    // The contact window (phone_times.cpp)
    void addContactWindow(Node& page);
    /// Takes the new start or end, or tells the player why it cannot be taken.
    bool windowEdgeSelected(int ContactWindow::*edge, int quarterHour);
    void showDatePicker(int ContactWindow::*edge);
    void newDatesChosen(int ContactWindow::*edge);

    // The number and its code (phone_number.cpp)
    void setupPhoneButtonPressed();
    void removePhoneButtonPressed();
    void removePhoneNumber();
    void setupForPhoneEntry();
    void showCountryPicker();
    bool allowCode();
    void phoneEntryConfirmButtonPressed();
    void phoneEntryBackButtonPressed();
    void setupForConfirmCode();
    void confirmCodeConfirmButtonPressed();
    void confirmCodeResendButtonPressed();
    void confirmCodeLaterButtonPressed();
    void numberIsConfirmed();

    // The packages (phone_packages.cpp)
    void packageButtonPressed();
    void setupForPackageChoice();
    void choosePackageBackButtonPressed();
    void buyButtonPressed(int itemId);
    void makePurchaseOfPackageWithId(int itemId);

    Page page_ = Page::none;
    Ref<Player> player_ = core().player;
    ContactWindow window_;
    EngineString enteredNumber_;
    std::optional<int> chosenPackageId_;

    Ref<Label> titleLabel_;
    Ref<Node> pageContainer_;
    Ref<ListPicker> picker_;
    Ref<EasyTextField> phoneField_;
    Ref<EasyTextField> countryField_;
    Ref<EasyTextField> codeField_;
    Ref<ToggleSwitch> emailSwitch_;
    Ref<ToggleSwitch> phoneSwitch_;
};

} // namespace vantor
