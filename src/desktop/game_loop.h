// Runs the game in its window: events, replies, steps, a picture, and again.
#pragma once

#include "desktop/desktop_host.h"
#include "desktop/frame_clock.h"
#include "desktop/input.h"
#include "desktop/window.h"

namespace vantor::desktop {

class GameLoop {
public:
    GameLoop(Window& window, DesktopHost& host)
        : window_(window), host_(host), input_(host.shell().dialogs()) {}

    /// Returns when the window was closed or the game has quit, and its last requests have had their chance.
    void run();
    /// Once round: replies until the next step is due, the events, the steps that are due and a picture.
    /// While the window is minimised it waits for events instead, and draws nothing.
    void turn();

private:
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setMinimised(bool minimised);
    void setFocused(bool focused);

    Window& window_;
    DesktopHost& host_;
    Input input_;
    FrameClock clock_{DesktopHost::Clock::now()};
    bool minimised_ = false;
    /// Until the window manager says otherwise.
    bool focused_ = true;
};

} // namespace vantor::desktop
