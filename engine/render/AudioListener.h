#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene, usually on the main camera. Its volume (0..1, clamped) and pause switch
// are global: they apply to every source.
class AudioListener : public Behaviour {
public:
    AudioListener();
    ~AudioListener() override;

    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

} // namespace engine
