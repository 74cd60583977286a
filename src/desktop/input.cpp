/*
 * Translates SDL events into what a touch screen would send. The left button is a single finger: a
 * press starts a touch, moves are only remembered, and flushMoves passes on the latest, so a burst
 * of motion reaches the game as one move. Keys go to an open dialog first, then to the attached
 * text field, and last to the game.
 */
#include "desktop/input.h"

#include "engine/director.h"
#include "engine/text_field.h"
#include "engine/touch_dispatcher.h"

#include <SDL_clipboard.h>

namespace vantor::desktop {
namespace {

constexpr int mouseFinger = 0;
/// A press stays put until it has moved this many points, so that a click from an unsteady hand is no drag.
constexpr float touchSlop = 6.5f;
constexpr float pinchPerNotch = 50;

// Ends before the first line break, since a break is what Enter types: "one\ntwo" gives "one", and
// text without a break is taken whole.
std::string clipboardLine() {
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string text = clipboard ? clipboard.get() : "";
    return text.substr(0, text.find('\n'));
}

} // namespace

void Input::handle(const SDL_Event& event, float density) {
    const auto location = [density](int x, int y) {
        return Director::sharedDirector().convertToGL(Point(x, y) * density);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(location(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The button may come up away from the last motion event, so its place counts as a
            // move first.
            move(location(event.button.x, event.button.y));
            release();
        }
        break;
    case SDL_MOUSEMOTION: move(location(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: turnWheel(event.wheel.y); break;
    case SDL_KEYDOWN: pressKey(event.key); break;
    case SDL_TEXTINPUT: type(event.text.text); break;
    default: break;
    }
}

void Input::press(Point location) {
    // A press outside the picture starts no touch, so the moves and the release that follow it do
    // nothing.
    if (!Rect{0, 0, designSize.width, designSize.height}.contains(location))
        return;
    finger_ = location;
    dragging_ = moved_ = false;
    TouchDispatcher::sharedDispatcher().touchBegan({mouseFinger, location});
}

void Input::move(Point location) {
    // Until a drag begins, distance is measured from the press itself: from (100, 100), a move to
    // (104, 103) is 5 points and ignored, while one to (106, 103) is about 6.7 and starts the
    // drag. After that any change of place counts.
    if (!finger_ || (location - *finger_).length() <= (dragging_ ? 0 : touchSlop))
        return;
    finger_ = location;
    dragging_ = moved_ = true;
}

void Input::flushMoves() {
    if (finger_ && std::exchange(moved_, false)) {
        const TouchDispatcher::Finger finger{mouseFinger, *finger_};
        TouchDispatcher::sharedDispatcher().touchesMoved({&finger, 1});
    }
}

void Input::release() {
    // The touch must reach its last place before it ends there.
    flushMoves();
    if (const auto location = std::exchange(finger_, std::nullopt))
        TouchDispatcher::sharedDispatcher().touchEnded({mouseFinger, *location});
}

void Input::turnWheel(int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch)
        TouchDispatcher::sharedDispatcher().pinch(screenCentre, notches > 0 ? pinchPerNotch : -pinchPerNotch);
}

void Input::pressKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Held down, Enter and Escape act once, while Backspace and pasting repeat.
    const bool isEnter = (code == SDLK_RETURN || code == SDLK_KP_ENTER) && !key.repeat;
    const bool isEscape = code == SDLK_ESCAPE && !key.repeat;
    Keyboard& keyboard = Keyboard::sharedKeyboard();

    if (dialogs_.isOpen()) {
        if (isEnter)
            dialogs_.confirm();
        else if (isEscape)
            dialogs_.cancel();
    } else if (const Ref<TextField> field = keyboard.attachedField()) {
        if (isEnter)
            type("\n");
        else if (isEscape)
            field->detachWithIME(); // as a phone's back key first puts its keyboard away
        else if (code == SDLK_BACKSPACE)
            keyboard.deleteBackward();
        else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL))
            type(clipboardLine());
    } else if (isEscape) {
        TouchDispatcher::sharedDispatcher().keyBackClicked();
    } else if (isEnter) {
        TouchDispatcher::sharedDispatcher().keyEnterClicked();
    }
}

void Input::type(const std::string& text) {
    if (!dialogs_.isOpen())
        Keyboard::sharedKeyboard().insertText(text);
}

} // namespace vantor::desktop
