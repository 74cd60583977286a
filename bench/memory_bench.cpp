// Resident memory: the game as vantor plays it, standing in the house; then the full house over many panel
// openings and many backstage games, where it should stay flat. Each runs in a process of its own.
#include "bench/desk.h"
#include "engine/director.h"
#include "support/screen.h"

namespace vantor::bench {
namespace {

constexpr int panelOpenings = 1000;
constexpr int minigameRounds = 5;
constexpr SceneId backstageGames[] = {SceneId::crowdPleaser, SceneId::ampFixer, SceneId::paperToss,
                                      SceneId::paparazzi};

void report(benchmark::State& state, const std::vector<const char*>& names,
            const std::vector<double>& figures, const std::string& error) {
    if (figures.size() != names.size()) {
        state.SkipWithError(error.empty() ? "the figures did not come" : error.c_str());
        return;
    }
    for (size_t i = 0; i < names.size(); ++i)
        state.counters[names[i]] = figures[i];
}

/// The built-in server over HTTPS, the window and the star in its house, three seconds after it came in.
void BM_MemoryInTheHouse(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        const std::vector<double> figures = inChildProcess(
            [] {
                Desk desk;
                desk.reachChooseScreen();
                desk.logIn();
                desk.turnFor(3);
                return std::vector<double>{residentMiB()};
            },
            error);
        report(state, {"resident_MiB"}, figures, error);
    }
}
BENCHMARK(BM_MemoryInTheHouse)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Opens the panels in turn, each drawn once it is up, then plays the four backstage games for a few seconds
/// each and comes home. Memory is read after the first and the last hundred openings and rounds of games.
void BM_MemoryStaysFlat(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        const std::vector<double> figures = inChildProcess(
            [] {
                const HiddenScreen screen;
                FullHouse game;
                game.draw(screen);
                game.drawsFrames = false;
                std::vector<double> resident{residentMiB()};

                for (int opening = 1; opening <= panelOpenings; ++opening) {
                    const PanelCase& panel = panels()[opening % panels().size()];
                    panel.open();
                    game.drawsFrames = true;
                    game.frame();
                    screen.finish();
                    game.drawsFrames = false;
                    game.settle();
                    panel.close();
                    game.settle();
                    if (opening == panelOpenings / 10 || opening == panelOpenings)
                        resident.push_back(residentMiB());
                }

                for (int round = 1; round <= minigameRounds; ++round) {
                    for (const SceneId minigame : backstageGames) {
                        core().switchToScene(minigame);
                        game.frame();
                        game.tap("MiniGame_Play");
                        for (int second = 0; second < 5; ++second) {
                            game.wait(1);
                            Director::sharedDirector().drawFrame();
                            screen.finish();
                        }
                        core().switchToScene(SceneId::house);
                        game.settle();
                        Director::sharedDirector().drawFrame();
                        screen.finish();
                    }
                    if (round == 1 || round == minigameRounds)
                        resident.push_back(residentMiB());
                }
                return resident;
            },
            error);
        report(state,
               {"house_MiB", "after_100_panels_MiB", "after_1000_panels_MiB", "after_4_games_MiB",
                "after_20_games_MiB"},
               figures, error);
    }
}
BENCHMARK(BM_MemoryStaysFlat)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace vantor::bench
