#include "desktop/desktop_notices.h"

#include "desktop/window.h"
#include "engine/log.h"
#include "engine/resources.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

namespace vantor::desktop {
namespace {

/// The bus is found through its address or in the user's runtime folder. Without either the library would try
/// to launch a bus of its own, which a machine without a desktop cannot.
bool hasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

} // namespace

DesktopNotices::DesktopNotices() : hasBus_(hasSessionBus()) {
    if (const auto icon = resources::fullPath("window_icon.png"))
        icon_ = std::filesystem::absolute(*icon).string();
}

DesktopNotices::~DesktopNotices() {
    if (notify_is_initted())
        notify_uninit();
}

// The library keeps its line to the service that answered first, and a service that has been started again
// answers on another: so after a failure it lets go, and the next notice looks for the service afresh.
bool DesktopNotices::show(const std::string& title, const std::string& text) {
    if (!hasBus_ || (!notify_is_initted() && !notify_init(Window::title)))
        return false;
    NotifyNotification* notice =
        notify_notification_new(title.c_str(), text.c_str(), icon_.empty() ? nullptr : icon_.c_str());
    GError* error = nullptr;
    const bool shown = notify_notification_show(notice, &error) != FALSE;
    g_object_unref(notice);
    if (!shown) {
        logLine("The desktop shows no notifications: %s", error ? error->message : "no reason given");
        notify_uninit();
    }
    g_clear_error(&error);
    return shown;
}

} // namespace vantor::desktop
