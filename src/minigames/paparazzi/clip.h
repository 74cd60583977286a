// Voices and camera flashes share the music's channel, so that each cuts off the one before.
#pragma once

#include "core/app_core_layer.h"
#include "engine/sound_engine.h"

namespace vantor {

inline void playClip(const std::string& file) {
    if (core().options.sfxOn)
        SoundEngine::sharedEngine().playBackgroundMusic(file, false);
}

} // namespace vantor
