/*
 * Plays music and effects through SDL_mixer, with everything that needs an open mixer gathered in
 * Device. The engine itself keeps the names and volumes, so its state goes on changing while there
 * is no device. Files are looked up through resources, and a sound is then streamed as music or
 * decoded once and kept as an effect.
 */
#include "engine/sound_engine.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>

namespace vantor {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 512; // 12 ms: the rhythm game's drums must sound on the tap
constexpr int effectChannels = 16;
constexpr int anyChannel = -1;
constexpr int forEver = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, cutting off fractions: 0.5 gives 64, and 1.5 gives 128.
// The clamp matters below zero too, because the mixer takes a negative volume as a question and
// changes nothing.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

} // namespace

/// The open mixer, with the music that streams from it and the effects decoded for it.
class SoundEngine::Device {
public:
    Device() { Mix_AllocateChannels(effectChannels); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Music and effects go first, since they must be freed while the mixer is still open; as plain
    // members they would outlive this body. The last call balances the SDL_InitSubSystem in
    // openDevice.
    ~Device() {
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::filesystem::path& path, bool loop) {
        // The new music is loaded before reset frees the old, and freeing music that plays also
        // stops it. After a failed load music_ is null and nothing plays.
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (music_)
            Mix_PlayMusic(music_.get(), loop ? forEver : 1);
        else
            reportMissing("music", path.filename().string());
    }

    void stopMusic() { music_.reset(); }

    Mix_Chunk* effect(const std::filesystem::path& path) {
        // A file that cannot be decoded leaves a null entry behind, so it is tried and reported
        // once and stays silent until the device is closed. The map owns the chunk; callers merely
        // borrow the pointer.
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (isNew)
            entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (isNew && !entry->second)
            reportMissing("sound", path.filename().string());
        return entry->second.get();
    }

private:
    struct Deleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    std::unique_ptr<Mix_Music, Deleter> music_;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Deleter>> effects_;
};

// Both are defaulted here rather than in the header because the unique_ptr needs the complete
// Device to destroy it.
SoundEngine::SoundEngine() = default;
SoundEngine::~SoundEngine() = default;

SoundEngine& SoundEngine::sharedEngine() {
    static auto& engine = *new SoundEngine; // never destroyed: at exit SDL may be shut down already
    return engine;
}

bool SoundEngine::openDevice() {
    if (device_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine("No sound: %s", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
        logLine("No sound: %s", SDL_GetError());
        // No Device exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = std::make_unique<Device>();
    // The volumes may have been set while no device was open, when they were just stored.
    setBackgroundMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
    return true;
}

void SoundEngine::closeDevice() {
    stopBackgroundMusic();
    device_.reset();
}

void SoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Looked up before the stop, because file may be the string that backgroundMusic returned,
    // which the stop clears. A missing file still ends the music that was playing.
    const auto path = resources::fullPath(file);
    stopBackgroundMusic();
    if (!path)
        return;
    playingMusic_ = path->filename().string();
    if (device_)
        device_->playMusic(*path, loop);
}

void SoundEngine::stopBackgroundMusic() {
    playingMusic_.clear();
    pausedMusic_.clear();
    if (device_)
        device_->stopMusic();
}

void SoundEngine::pauseBackgroundMusic() {
    if (playingMusic_.empty())
        return;
    // The name moves between the two strings, so at most one of them is filled: a second pause
    // finds nothing to do, and neither does a resume without a pause.
    pausedMusic_ = std::exchange(playingMusic_, {});
    if (device_)
        Mix_PauseMusic();
}

void SoundEngine::resumeBackgroundMusic() {
    if (pausedMusic_.empty())
        return;
    playingMusic_ = std::exchange(pausedMusic_, {});
    if (device_)
        Mix_ResumeMusic();
}

void SoundEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    if (device_)
        Mix_VolumeMusic(mixerVolume(volume));
}

const std::string& SoundEngine::backgroundMusic() const {
    static const std::string none;
    // Music that does not loop ends without telling the engine, so an open device is asked whether
    // it still plays. Without one the stored name stands until the music is stopped or paused.
    return device_ && !Mix_PlayingMusic() ? none : playingMusic_;
}

void SoundEngine::preloadEffect(const std::string& file) {
    if (const auto path = resources::fullPath(file); path && device_)
        device_->effect(*path);
}

void SoundEngine::playEffect(const std::string& file) {
    const auto path = resources::fullPath(file);
    // Told of the request even when the file is missing or no device is open.
    if (effectObserver_)
        effectObserver_(file);
    // The mixer picks a free channel; with all 16 busy the effect is dropped.
    if (Mix_Chunk* effect = path && device_ ? device_->effect(*path) : nullptr)
        Mix_PlayChannel(anyChannel, effect, 0);
}

void SoundEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (device_)
        Mix_Volume(anyChannel, mixerVolume(volume));
}

void SoundEngine::setEffectObserver(std::function<void(const std::string&)> observer) {
    effectObserver_ = std::move(observer);
}

} // namespace vantor
