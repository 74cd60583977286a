// Runs the game in its window: events, replies, steps, a picture, and again.
#pragma once

#include "desktop/desktop_host.h"
#include "desktop/input.h"
#include "desktop/window.h"

namespace vantor::desktop {

class GameLoop {
public:
    GameLoop(Window& window, DesktopHost& host)
        : window_(window), host_(host), input_(host.shell().dialogs()) {}

    /// Returns when the window was closed or the game has quit, and its last requests have had their chance.
    void run();

private:
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setMinimised(bool minimised);

    Window& window_;
    DesktopHost& host_;
    Input input_;
    bool minimised_ = false;
};

} // namespace vantor::desktop
