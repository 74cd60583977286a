// The game's two sources of chance: a seeded 48-bit generator for play, and a strong one.
#pragma once

#include <cstdint>
#include <optional>

namespace vantor {

void seedRandom(std::uint32_t seed);
/// How the clock's seconds become a seed. Through single precision they go in steps of 128 s today.
enum class ClockSeed { wholeSeconds, singlePrecision };
void seedRandomFromClock(ClockSeed kind = ClockSeed::wholeSeconds);
/// The seeded generator's next number, below 2^31.
int nextRandom();
/// 0 to bound - 1; 0 when the bound is not positive.
int randomBelow(int bound);
/// From 0 up to, but not including, 1.
float randomFraction();

std::uint32_t strongRandom();
/// 0 to bound - 1; 0 when the bound is not positive.
int strongRandomBelow(int bound);

/// For tests: both sources follow from `seed`, and the clock no longer reseeds.
/// An empty seed undoes that.
void fixRandom(std::optional<std::uint32_t> seed);

} // namespace vantor
