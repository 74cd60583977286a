// Turns the mouse and the keyboard into touches, pinches, typing and the back key.
#pragma once

#include "desktop/dialogs.h"

#include <SDL_events.h>

#include <optional>

namespace vantor::desktop {

class Input {
public:
    explicit Input(Dialogs& dialogs) : dialogs_(dialogs) {}

    /// `density` is the view's pixels per unit of the window's coordinates.
    void handle(const SDL_Event& event, float density = 1);
    /// Sends the game the last of the moves handled since the previous call.
    void flushMoves();

private:
    void press(Point location);
    void move(Point location);
    void release();
    void turnWheel(int notches);
    void pressKey(const SDL_KeyboardEvent& key);
    void type(const std::string& text);

    Dialogs& dialogs_;
    std::optional<Point> finger_; ///< while the button is down
    bool dragging_ = false;
    bool moved_ = false;
};

} // namespace vantor::desktop
