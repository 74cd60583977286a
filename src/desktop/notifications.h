// Notifications, as a phone shows them: through the desktop's own service while the game is in the
// background, and otherwise as banners that slide in at a corner of the window, one at a time, where they
// hide nothing.
#pragma once

#include "desktop/desktop_notices.h"
#include "engine/menu.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace vantor::desktop {

struct Notification {
    std::string title;
    std::string text;
    float seconds = 3;
    /// With one, a click runs it and closes the banner, and the banner stands until it is clicked, even when
    /// the desktop has shown the notice, as a phone's notification waits to open its game. Without, clicks
    /// pass through to the game, and the banner gives way to the next notification at once.
    Handler onClick;
    /// Where the whole banner would hide something, a notice that waits for a click shows this alone.
    std::string icon = "window_icon.png";
};

class Notifications {
public:
    /// Shows a notice outside the window; false when nothing could.
    using Desktop = std::function<bool(const Notification&)>;

    Notifications();
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;
    ~Notifications();

    void show(Notification notification);
    /// The game is in front while its window is neither minimised nor without the focus.
    void setInFront(bool inFront) { inFront_ = inFront; }
    void setDesktop(Desktop desktop) { desktop_ = std::move(desktop); }

private:
    enum class Stage { waiting, onShow, leaving };

    void present();
    void watch();
    /// The first place where the banner, or else its badge, hides nothing.
    std::optional<std::pair<Menu*, Rect>> freePlace() const;
    void slideIn(Menu* banner, Rect place);
    void slideOut();
    void dismiss();
    bool coversAnything(Rect place) const;
    /// The boxes of what the player reads or taps.
    std::vector<Rect> inUse() const;

    DesktopNotices service_;
    Desktop desktop_;
    bool inFront_ = true;
    std::deque<Notification> queue_; ///< the first is on show, or waits for a place
    Ref<Menu> banner_;
    /// The icon alone, for a notice that waits for a click.
    Ref<Menu> badge_;
    Menu* shown_ = nullptr;
    Stage stage_ = Stage::waiting;
    Rect place_;
    float seconds_ = 0; ///< in the current stage
};

} // namespace vantor::desktop
