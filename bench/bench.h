// What the benchmarks share: a screen that nobody sees, a house full of furniture, the panels that open from
// it, and the process's own figures.
#pragma once

#include "support/game_driver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <span>

struct SDL_Renderer;
struct SDL_Window;

namespace vantor::bench {

using Clock = std::chrono::steady_clock;

/// Waits until what was sent to this renderer has been drawn. A window's present does; the offscreen driver's
/// does not.
void waitForDrawing(SDL_Renderer* renderer);

/// In SDL's offscreen video driver, which draws with the same OpenGL as a window would, here in software.
class HiddenScreen {
public:
    HiddenScreen();
    HiddenScreen(const HiddenScreen&) = delete;
    HiddenScreen& operator=(const HiddenScreen&) = delete;
    ~HiddenScreen();

    SDL_Renderer* renderer() const { return renderer_; }
    /// Waits until what was sent to the renderer has been drawn, as the next frame would have to.
    void finish() const { waitForDrawing(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// A rich star in the sky palace: ten tiles by ten, and every piece of its furniture. Nothing is open.
class FullHouse : public test::GameDriver {
public:
    FullHouse();
    /// As far as a pinch goes, so that the whole house is on the screen.
    void zoomOut();
    /// Draws each frame from now on, and lets the first pictures be uploaded.
    void draw(const HiddenScreen& screen);
};

/// A screen that opens over the house, and the way to close it again.
struct PanelCase {
    const char* name;
    void (*open)();
    void (*close)();
};
std::span<const PanelCase> panels();

double millisecondsSince(Clock::time_point start);
double residentMiB();
/// The processor time of the whole process, every thread of it.
double processorSeconds();

/// Runs `work` in a process of its own, whose memory nothing before it has touched, and returns its figures.
/// Empty when the child failed, with what it said in `error`.
std::vector<double> inChildProcess(const std::function<std::vector<double>()>& work, std::string& error);

/// Runs a step of a benchmark, and turns what it throws into the benchmark's error.
bool attempt(benchmark::State& state, const std::function<void()>& step);

} // namespace vantor::bench
