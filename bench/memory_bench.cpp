// Resident memory: the game as vantor plays it, standing in the house; then the full house over many panel
// openings and many backstage games, where it should stay flat. Each runs in a process of its own.
#include "bench/desk.h"
#include "engine/director.h"
#include "server/game_server.h"
#include "support/screen.h"

namespace vantor::bench {
namespace {

constexpr int panelOpenings = 1000;
constexpr int minigameRounds = 5;
constexpr server::BackstageGame backstageGames[] = {
    server::BackstageGame::crowdPleaser, server::BackstageGame::ampFixer, server::BackstageGame::paperToss,
    server::BackstageGame::paparazzi};

/// The star is called backstage to this game, taps its prop and reads the instructions. Returns the seconds
/// from the tap to the drawn instructions; frames are drawn meanwhile.
double tapTheProp(FullHouse& game, server::BackstageGame call) {
    core().player->backstageGame = static_cast<int>(call);
    house().switchToBackstageMode();
    game.settle();
    for (int popUps = 0; popUps < 20 && !test::hasButton("backstage_arrow.png"); ++popUps)
        game.tap("Generic_Continue"); // the call's, and the objectives that the rich star completed
    game.drawsFrames = true;
    game.frame();
    const auto arrows = test::buttonsNamed("backstage_arrow.png");
    if (arrows.empty())
        throw std::runtime_error("no prop to tap: " + test::describeScreen());
    const Point prop = test::screenBox(*arrows.front()).centre();
    const Clock::time_point tapped = Clock::now();
    game.touch(prop);
    const double seconds = millisecondsSince(tapped) / 1000;
    game.drawsFrames = false;
    if (!test::showsKey("MiniGame_Instruction_Title"))
        throw std::runtime_error("the prop did not lead to the instructions");
    return seconds;
}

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

/// Opens the panels in turn, each drawn once it is up; then the star is called backstage to each of the four
/// games in turn, taps its prop, plays for a few seconds and comes home. Memory is read after the first and
/// the last hundred openings and rounds of games, and the slowest way from a prop to drawn instructions is
/// timed.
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

                double slowestInstructions = 0;
                for (int round = 1; round <= minigameRounds; ++round) {
                    for (const server::BackstageGame call : backstageGames) {
                        slowestInstructions = std::max(slowestInstructions, tapTheProp(game, call));
                        game.tap("MiniGame_Play");
                        for (int second = 0; second < 5; ++second) {
                            game.wait(1);
                            Director::sharedDirector().drawFrame();
                            screen.finish();
                        }
                        core().switchToScene(SceneId::house);
                        game.settle();
                        house().stopVisitingBackstage();
                        game.settle();
                        Director::sharedDirector().drawFrame();
                        screen.finish();
                    }
                    if (round == 1 || round == minigameRounds)
                        resident.push_back(residentMiB());
                }
                resident.push_back(slowestInstructions);
                return resident;
            },
            error);
        report(state,
               {"house_MiB", "after_100_panels_MiB", "after_1000_panels_MiB", "after_4_games_MiB",
                "after_20_games_MiB", "slowest_instructions_s"},
               figures, error);
    }
}
BENCHMARK(BM_MemoryStaysFlat)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace vantor::bench
