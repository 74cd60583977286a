// vantor-bench: the figures that the README gives. Run it from a release build; --benchmark_filter picks
// some.
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The same OpenGL that a window would get, with no display needed; another driver may be asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
