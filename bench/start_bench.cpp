// Getting going: from the start of the process to the first frame, the second phase of loading, a saved
// star's login, and how little the game asks of the processor while its window is minimised.
#include "bench/desk.h"
#include "engine/director.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

extern char** environ;

namespace vantor::bench {
namespace {

constexpr std::string_view firstFrameLine = "The first frame is on the screen";

/// Starts `vantor`, waits for it to report its first frame, and ends it. Returns the milliseconds in between.
double startToFirstFrame(const std::filesystem::path& dataFolder) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string folder = dataFolder.string();
    const char* arguments[] = {VANTOR_PROGRAM, "--verbose", "--data-dir", folder.c_str(), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, VANTOR_PROGRAM, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error("cannot start " VANTOR_PROGRAM);
    }

    std::FILE* log = fdopen(output[0], "r");
    double milliseconds = -1;
    std::string said;
    for (char line[4096]; std::fgets(line, sizeof line, log);) {
        said += line;
        if (std::string_view(line).find(firstFrameLine) != std::string_view::npos) {
            milliseconds = millisecondsSince(start);
            break;
        }
    }
    kill(child, SIGTERM);
    while (std::fgets(std::array<char, 4096>().data(), 4096, log)) {
    }
    std::fclose(log);
    int status = 0;
    waitpid(child, &status, 0);
    if (milliseconds < 0)
        throw std::runtime_error("vantor drew no frame:\n" + said);
    return milliseconds;
}

/// Cold is a data folder that the first start has to set up, with the server's database and certificate.
void BM_StartToFirstFrame(benchmark::State& state) {
    const bool cold = state.range(0) == 0;
    for (auto _ : state) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / format("vantor-bench-start-%d", getpid());
        std::filesystem::remove_all(folder);
        if (!attempt(state, [&] {
                if (!cold)
                    startToFirstFrame(folder);
                state.SetIterationTime(startToFirstFrame(folder) / 1000);
            }))
            break;
        std::filesystem::remove_all(folder);
    }
    state.SetLabel(cold ? "a new data folder" : "a data folder used before");
}
BENCHMARK(BM_StartToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

/// The step in which the loading screen reads the catalogues and sheets and builds the house and its panels.
void BM_LoadingPhaseTwo(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<HiddenScreen> screen;
        std::optional<test::GameDriver> game;
        if (!attempt(state, [&] {
                screen.emplace();
                game.emplace();
                game->useScreen(screen->renderer());
                game->startGame();
            }))
            return;
        double milliseconds = 0;
        while (!core().houseScene) {
            game->host.now += Director::frameInterval;
            const Clock::time_point start = Clock::now();
            Director::sharedDirector().step();
            milliseconds = millisecondsSince(start);
            Director::sharedDirector().drawFrame();
            SDL_RenderPresent(screen->renderer());
        }
        state.SetIterationTime(milliseconds / 1000);
    }
}
BENCHMARK(BM_LoadingPhaseTwo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// From the tap on a saved star's name to the first frame that shows its house: every request of the start-up
/// chain, over HTTPS to the built-in server, and the frames in between.
void BM_LogInSavedStar(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Desk> desk;
        if (!attempt(state, [&] {
                desk.emplace();
                desk->reachChooseScreen();
                const Clock::time_point start = Clock::now();
                desk->logIn();
                state.SetIterationTime(millisecondsSince(start) / 1000);
            }))
            return;
    }
}
BENCHMARK(BM_LogInSavedStar)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// The share of one processor that the whole process takes, the built-in server's threads included: standing
/// in the house, and minimised there.
void BM_ProcessorInTheHouse(benchmark::State& state) {
    const bool minimised = state.range(0) == 1;
    constexpr double seconds = 10;
    for (auto _ : state) {
        std::optional<Desk> desk;
        if (!attempt(state, [&] {
                desk.emplace();
                desk->reachChooseScreen();
                desk->logIn();
                desk->turnFor(3);
                if (minimised) {
                    SDL_Event event{};
                    event.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED};
                    SDL_PushEvent(&event);
                    desk->turnFor(1);
                }
                const double before = processorSeconds();
                const Clock::time_point start = Clock::now();
                desk->turnFor(seconds);
                const double wall = millisecondsSince(start) / 1000;
                state.counters["cpu_percent"] = 100 * (processorSeconds() - before) / wall;
                state.SetIterationTime(wall);
            }))
            return;
    }
    state.SetLabel(minimised ? "minimised" : "in front");
}
BENCHMARK(BM_ProcessorInTheHouse)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
} // namespace vantor::bench
