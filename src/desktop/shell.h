// What a phone's system puts around a game: dialogs, notifications, and the screens that cover it.
#pragma once

#include "desktop/dialogs.h"
#include "desktop/notifications.h"
#include "engine/application.h"

namespace vantor::desktop {

class Shell {
public:
    Dialogs& dialogs() { return dialogs_; }
    Notifications& notifications() { return notifications_; }
    void setApplication(Application* application) { application_ = application; }

    /// The game must not hear back from inside its own call, so answers wait for runPosted().
    void post(Handler task);
    void runPosted();

    /// The game is in the background for as long as anything covers it.
    void cover();
    void uncover();
    /// An alert that stands for another application's screen: it covers the game until it is answered.
    void showCovering(Alert alert);

private:
    Dialogs dialogs_;
    Notifications notifications_;
    Application* application_ = nullptr;
    std::vector<Handler> posted_;
    int covers_ = 0;
};

} // namespace vantor::desktop
