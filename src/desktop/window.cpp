/*
 * Opens the game's window through SDL, lends its renderer to the director and presents what the
 * director draws. open() goes step by step and gives up with a reason; the destructor takes down
 * whatever had been made by then. measure() must run again whenever the window's size changes,
 * because density_ is set nowhere else.
 */
#include "desktop/window.h"

#include "engine/director.h"
#include "engine/engine_string.h"
#include "engine/log.h"
#include "engine/texture.h"

#include <SDL.h>

#include <utility>

namespace vantor::desktop {
namespace {

constexpr int startWidth = 960;
constexpr int startHeight = 640;

/// With no display SDL falls back on drivers that show nothing, which only suits whoever asks for them.
bool isUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

std::unique_ptr<Window> Window::open(std::string& error) {
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    // The click that gives the window its focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise keep the screen saver off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Owned from here on, so every early return runs the destructor, which skips what was not
    // made.
    std::unique_ptr<Window> self(new Window);
    // The order matters: there is a driver's name for isUnseen() to read only once SDL_Init has
    // succeeded.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || isUnseen()) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    // Hidden at first, because making the renderer may make the window anew.
    self->window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, startWidth, startHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (self->window_)
        self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // Covers both failures, since without a window no renderer is attempted.
    if (!self->renderer_) {
        error = format("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }

    SDL_SetWindowMinimumSize(self->window_, startWidth / 2, startHeight / 2);
    if (const Texture* icon = TextureCache::sharedTextureCache().addImage("window_icon.png"))
        SDL_SetWindowIcon(self->window_, icon->decode().get());
    SDL_ShowWindow(self->window_);
    // Handed over after the last early return, when the renderer is sure to stay.
    Director::sharedDirector().setRenderer(self->renderer_);
    self->measure();
    return self;
}

Window::~Window() {
    // The director lets go of the renderer before it is destroyed, and the renderer goes before
    // its window.
    Director::sharedDirector().setRenderer(nullptr);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::measure() {
    int width = 0;
    int height = 0;
    int units = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_GetWindowSize(window_, &units, nullptr);
    const Size view{static_cast<float>(width), static_cast<float>(height)};
    // An output 1920 pixels wide in a window of 960 units gives 2. The lower bound of 1 keeps a
    // width of zero from dividing.
    density_ = view.width / static_cast<float>(std::max(units, 1));
    Director::sharedDirector().setViewSize(view);
}

void Window::drawFrame() {
    Director::sharedDirector().drawFrame();
    SDL_RenderPresent(renderer_);
    if (!std::exchange(hasDrawn_, true))
        logLine("The first frame is on the screen");
    if (Director::sharedDirector().displaysFrameRate())
        countFrame();
}

void Window::countFrame() {
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - countStart_).count();
    // Averages over at least a second: 90 frames in 1.5 seconds show as 60 fps.
    if (seconds < 1)
        return;
    SDL_SetWindowTitle(window_, format("%s (%.0f fps)", title, frames_ / seconds).c_str());
    frames_ = 0;
    countStart_ = now;
}

void Window::hide() {
    SDL_HideWindow(window_);
}

} // namespace vantor::desktop
