// The game's window. The director draws into it for as long as it lives.
#pragma once

#include <chrono>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace vantor::desktop {

class Window {
public:
    /// A frame rate may follow it in the title bar; nothing ever precedes it.
    static constexpr const char* title = "Vantor";

    /// Nothing, with the reason in `error`, when there is no display.
    static std::unique_ptr<Window> open(std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Renderer* renderer() const { return renderer_; }
    /// Pixels per unit of the coordinates that events carry.
    float density() const { return density_; }
    /// Tells the director the window's size.
    void measure();
    void drawFrame();
    void hide();

private:
    Window() = default;

    void countFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    float density_ = 1;
    bool hasDrawn_ = false;
    int frames_ = 0;
    std::chrono::steady_clock::time_point countStart_ = std::chrono::steady_clock::now();
};

} // namespace vantor::desktop
