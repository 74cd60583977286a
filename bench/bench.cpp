/*
 * Builds the stage that the benchmarks measure on and takes the figures they report. A
 * HiddenScreen owns the SDL window and renderer; a FullHouse fills the game with furniture and
 * then borrows that renderer, so the screen must outlive the game's drawing. Times come from a
 * steady clock, memory and processor time from the operating system. Work that needs untouched
 * memory goes through inChildProcess(), which brings its figures back through a pipe as text, and
 * attempt() turns an exception into a skipped benchmark.
 */
#include "bench/bench.h"

#include "engine/director.h"
#include "server/town/homes.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ranges>
#include <stdexcept>

namespace vantor::bench {
namespace {

constexpr int screenWidth = 960;
constexpr int screenHeight = 640;

} // namespace

void waitForDrawing(SDL_Renderer* renderer) {
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    // Reading back a single pixel makes SDL send its queued commands and wait for the result; the
    // pixel itself is thrown away.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

HiddenScreen::HiddenScreen() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    window_ = SDL_CreateWindow("vantor-bench", 0, 0, screenWidth, screenHeight, SDL_WINDOW_HIDDEN);
    // A failed window leaves the renderer null too, so the one check below covers both.
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer_)
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
}

HiddenScreen::~HiddenScreen() {
    // The renderer belongs to the window and has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

FullHouse::FullHouse() {
    const server::FloorPlan palace = server::homes::skyPalace();
    enterHouse({.fame = 392'000, .coins = 275'000, .dollars = 160, .houseSize = palace.size()});
    furnish(palace);
    wait(1);
}

void FullHouse::zoomOut() {
    for (int pinches = 0; pinches < 40; ++pinches)
        pinch(-50);
    wait(0.5);
}

void FullHouse::draw(const HiddenScreen& screen) {
    useScreen(screen.renderer());
    drawsFrames = true;
    wait(0.5);
}

std::span<const PanelCase> panels() {
    // Static, so the returned span stays valid and an entry keeps its address between calls. The
    // lambdas ask for house() only when run, so the table needs no house to exist.
    static constexpr PanelCase all[] = {
        {"shop", [] { house().showShopHUD(); }, [] { house().hideShopHUD(); }},
        {"wardrobe", [] { house().showWardrobeHUD(); }, [] { house().hideWardrobeHUD(); }},
        {"friends", [] { house().showFriendsHUD(false); }, [] { house().hideFriendsHUD(); }},
        {"purchases", [] { house().showInAppHUD(); }, [] { house().hideInAppHUD(); }},
        {"settings", [] { house().showSettingsHUD(); }, [] { house().hideSettingsHUD(); }},
        {"help", [] { house().showHelpHUDAtPage(0); }, [] { house().hideHelpHUD(); }},
        {"credits", [] { house().showCreditsHUD(); }, [] { house().hideCreditsHUD(); }},
        {"objectives", [] { house().showObjectiveHUD(); }, [] { house().hideObjectiveHUD(); }},
        {"character", [] { house().showCharacterHUD(); }, [] { house().hideCharacterHUD(); }},
        {"news", [] { house().showNewsHUD(); }, [] { house().hideNewsHUD(); }},
        {"phone", [] { house().showVaroVozovSettingsHUD(); }, [] { house().hideVaroVozovSettingsHUD(); }},
        {"posters", [] { house().showPosterHUD(); }, [] { house().hidePosterHUD(); }},
        {"songs", [] { house().showSongHistoryHUD(); }, [] { house().hideSongHistoryHUD(); }},
    };
    return all;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first field is the total size, read only to reach the second, the resident pages: 25600
    // pages of 4096 bytes make 100 MiB. An unreadable file gives 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::vector<double> inChildProcess(const std::function<std::vector<double>()>& work, std::string& error) {
    int channel[2];
    if (pipe(channel) != 0) {
        error = "no pipe";
        return {};
    }
    // Text still in stdio's buffers would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        try {
            // Each figure travels as a line with six decimals, so anything finer is lost.
            for (const double figure : work())
                report += format("%.6f\n", figure);
        } catch (const std::exception& failure) {
            // Replaces any figures already gathered. No number starts with an exclamation mark, so
            // the parent can tell the two apart.
            report = std::string("!") + failure.what();
        }
        const ssize_t written = write(channel[1], report.data(), report.size());
        // Leaves without the exit handlers and static destructors that the child inherited from
        // its parent.
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // While the parent held this end open, the read below would never see the end of the data.
    close(channel[1]);
    std::string report;
    char buffer[4096];
    // Reads everything before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);

    // A child that caught an exception still exits with 0, so the mark is checked as well as the
    // status.
    if (report.starts_with('!') || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = report.starts_with('!') ? report.substr(1) : "the child process failed";
        return {};
    }
    std::vector<double> figures;
    for (const std::string_view line : std::views::split(report, '\n') | std::views::transform([](auto part) {
                                           return std::string_view(part.begin(), part.end());
                                       })) {
        // Splitting after the last newline leaves an empty piece, which is no figure.
        if (!line.empty())
            figures.push_back(std::stod(std::string(line)));
    }
    return figures;
}

bool attempt(benchmark::State& state, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        // What the step did before it threw stays done; callers return on false.
        state.SkipWithError(failure.what());
        return false;
    }
}

} // namespace vantor::bench
