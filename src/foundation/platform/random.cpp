#include "foundation/platform/random.h"

#include "foundation/platform/date.h"

#include <sodium.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace vantor {
namespace {

/// The generator behind lrand48, with a state that no library shares.
using Generator = std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, std::uint64_t{1} << 48>;

Generator seeded;
std::optional<std::mt19937> fixedStrong;

} // namespace

void seedRandom(std::uint32_t seed) {
    seeded.seed(std::uint64_t{seed} << 16 | 0x330E);
}

void seedRandomFromClock(ClockSeed kind) {
    if (fixedStrong)
        return;
    const double now = Date::now();
    seedRandom(kind == ClockSeed::singlePrecision ? static_cast<std::uint32_t>(static_cast<float>(now))
                                                  : static_cast<std::uint32_t>(std::llround(now)));
}

int nextRandom() {
    return static_cast<int>(seeded() >> 17);
}

int randomBelow(int bound) {
    return bound > 0 ? nextRandom() % bound : 0;
}

float randomFraction() {
    constexpr int steps = 1 << 24; // as many as a float tells apart
    return static_cast<float>(randomBelow(steps)) / steps;
}

std::uint32_t strongRandom() {
    if (fixedStrong)
        return (*fixedStrong)();
    // Passwords come from here, so there is no weaker source to fall back on.
    if (sodium_init() < 0)
        std::abort();
    return randombytes_random();
}

int strongRandomBelow(int bound) {
    return bound > 0 ? static_cast<int>(strongRandom() % bound) : 0;
}

void fixRandom(std::optional<std::uint32_t> seed) {
    fixedStrong.reset();
    if (seed) {
        fixedStrong.emplace(*seed);
        seedRandom(*seed);
    }
}

} // namespace vantor
