// The numbered sound effects.
#pragma once

namespace vantor {

enum class Sfx {
    click,
    coins,
    swoosh,
    laptop,
    fanfare,
    acousticGuitar,
    keyboard,
    microphone,
    drums,
    bassGuitar,
    decks,
    synthesizer,
    saxophone,
    piano,
    doubleBass,
    bongos,
    electricGuitar,
    violin,
};

/// The phrase of the instrument with this catalogue index, which counts from 1.
constexpr Sfx instrumentSfx(int plistIndex) {
    return static_cast<Sfx>(static_cast<int>(Sfx::acousticGuitar) + plistIndex - 1);
}

} // namespace vantor
