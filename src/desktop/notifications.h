// Banners that slide in at the top of the window, one at a time, as a phone's notifications do.
#pragma once

#include "engine/menu.h"

#include <deque>

namespace vantor::desktop {

struct Notification {
    std::string title;
    std::string text;
    float seconds = 3;
    /// With one, a click runs it and closes the banner. Without, clicks pass through to the game, and the
    /// banner gives way to the next notification at once.
    Handler onClick;
};

class Notifications {
public:
    Notifications() = default;
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;
    ~Notifications();

    void show(Notification notification);

private:
    void present();
    void dismiss();

    std::deque<Notification> queue_; ///< the first is on show
    Ref<Menu> banner_;
};

} // namespace vantor::desktop
