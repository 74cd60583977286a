// The star's e-mail address, the social network, the music and sound switches, and the way out.
#pragma once

#include "foundation/ui/easy_text_field.h"
#include "hud/common/panel.h"

namespace vantor {

class SettingsHUDLayer : public Screen {
public:
    bool init() override;
    void deactivate() override;
    void setupWithOptions();
    /// Brings the e-mail and social-network lines up to date.
    void setupProfile();
    /// Saves an address that the server does not have yet.
    void payOut() override;

private:
    void addEmailField();
    Ref<Node> emailLine();
    Ref<Node> socialLine();

    void emailAddButtonPressed();
    void emailRemoveButtonPressed();
    static void fbButtonClick(bool loggedIn);
    void toggleMusicButtonPressed();
    void toggleSFXButtonPressed();
    void logoutButtonPressed();
    void closeButtonPressed();

    Ref<EasyTextField> emailField_;
    Ref<Node> options_;
    Ref<Node> profile_;
    bool emailChanged_ = false;
};

} // namespace vantor
