// The desktop's own notification service: where a phone shows what a game in the background has to say.
#pragma once

#include <string>

namespace vantor::desktop {

class DesktopNotices {
public:
    /// Asks nothing when there is no session bus, as on a headless machine.
    DesktopNotices();
    DesktopNotices(const DesktopNotices&) = delete;
    DesktopNotices& operator=(const DesktopNotices&) = delete;
    ~DesktopNotices();

    /// False when no service answers.
    bool show(const std::string& title, const std::string& text);

private:
    bool hasBus_ = false;
    std::string icon_;
};

} // namespace vantor::desktop
