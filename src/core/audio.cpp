/*
 * Plays sound effects and music, subject to two switches in options. Effects pass through
 * playEffect and tunes through playMusic, and each checks its own switch before it reaches the
 * shared engine. The two status setters change a switch, mark the change in switchesLeft_ and call
 * keepLogins.
 */
#include "core/app_core_layer.h"
#include "engine/sound_engine.h"

namespace vantor {
namespace {

// The order matters: playSFX uses the numeric value of Sfx as an index, so value 1 plays
// kerching.wav.
constexpr std::array effectFiles{
    "click.mp3",
    "kerching.wav",
    "swoosh.mp3",
    "practice_laptop.mp3",
    "ff_complete.mp3",
    "practice_acoustic_guitar.mp3",
    "practice_keyboard.mp3",
    "practice_microphone.mp3",
    "practice_drums.mp3",
    "practice_bass_guitar.mp3",
    "practice_decks.mp3",
    "practice_synthesizer.mp3",
    "practice_saxophone.mp3",
    "practice_piano.mp3",
    "practice_double_bass_08.mp3",
    "practice_bongos.mp3",
    "practice_electric_guitar.mp3",
    "practice_violin.mp3",
};

} // namespace

void AppCoreLayer::playSFX(Sfx effect) {
    // A negative value becomes huge as size_t, so this one comparison rejects both ends of the
    // range, and such an effect is silently skipped.
    if (const auto index = static_cast<size_t>(effect); index < effectFiles.size())
        playEffect(effectFiles[index]);
}

void AppCoreLayer::playEffect(const std::string& file) {
    if (options.sfxOn)
        SoundEngine::sharedEngine().playEffect(file);
}

void AppCoreLayer::playMusic(const std::string& file, float volume) {
    // Every tune asks the switch, so that a player who turned the music off never hears one start.
    if (!options.musicOn)
        return;
    // Set before the tune starts, so that it does not begin at the previous tune's volume.
    SoundEngine::sharedEngine().setBackgroundMusicVolume(volume);
    SoundEngine::sharedEngine().playBackgroundMusic(file, true);
}

void AppCoreLayer::startMenuMusic() {
    playMusic("menu_v3_loop_stereo_96kbps.mp3", 0.5f);
}

void AppCoreLayer::startThemeMusic() {
    playMusic("theme_loop_stereo_64kbps.mp3", 0.5f);
}

void AppCoreLayer::startBackstageNoise() {
    playMusic("crowd_backstage_96kbps.mp3", 0.3f);
}

void AppCoreLayer::swapToLouderBackstageNoise() {
    playMusic("Crowd Back Stage to On Stage Rising Applause.mp3", 1);
}

// Needs house to be set, and so does setMusicStatus when it turns the music on.
void AppCoreLayer::startHouseMusic() {
    if (house->isBackstage())
        startBackstageNoise();
    else
        startThemeMusic();
}

void AppCoreLayer::stopThemeMusic() {
    SoundEngine::sharedEngine().stopBackgroundMusic();
}

void AppCoreLayer::setMusicStatus(bool on) {
    // Must come before startHouseMusic, because playMusic reads this switch and would otherwise
    // return without playing.
    options.musicOn = on;
    switchesLeft_ = true;
    keepLogins(true);
    if (on)
        startHouseMusic();
    else
        stopThemeMusic();
}

void AppCoreLayer::setSFXStatus(bool on) {
    options.sfxOn = on;
    switchesLeft_ = true;
    keepLogins(true);
}

} // namespace vantor
