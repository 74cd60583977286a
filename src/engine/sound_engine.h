// Background music and sound effects. Without a sound device everything is accepted and nothing is heard.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantor {

class SoundEngine {
public:
    static SoundEngine& sharedEngine();

    /// Until it is opened the engine is silent. False when there is no device.
    bool openDevice();
    void closeDevice();

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    /// Only music that was paused goes on.
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    /// The file that plays now, heard or not; empty when none does.
    const std::string& backgroundMusic() const;

    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);
    void setEffectsVolume(float volume);
    /// Tells `observer` of every effect played.
    void setEffectObserver(std::function<void(const std::string& file)> observer);

private:
    class Device;

    SoundEngine();
    ~SoundEngine();

    std::unique_ptr<Device> device_;
    std::string playingMusic_;
    std::string pausedMusic_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::function<void(const std::string&)> effectObserver_;
};

} // namespace vantor
