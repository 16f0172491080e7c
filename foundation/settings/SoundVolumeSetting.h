#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {
class AudioMixer;
}

namespace foundation {

// The master volume: a stored preference, applied in decibels to the mixer parameter
// TextConstants::VolumeMixerParameter when the component starts and on every SetVolume. The
// mixer must expose that parameter. Main thread only.
class SoundVolumeSetting : public engine::Behaviour {
public:
    static constexpr float DefaultVolume = 0.5f;
    static constexpr float MinimumVolume = 0.01f;
    static constexpr float MaximumVolume = 1.0f;

    std::shared_ptr<engine::AudioMixer> Mixer;

    void Start() override { ApplyStored(); }

    // SetVolume with the stored volume.
    void ApplyStored();
    // The stored volume as it is (DefaultVolume when none is stored).
    static float Volume();
    // Clamps to MinimumVolume .. MaximumVolume, stores the value and saves the preferences at
    // once, then sets the mixer to 20 log10(volume) dB (-40 dB to 0 dB). A value that is not
    // a number is a logged error and changes nothing.
    void SetVolume(float volume);
};

} // namespace foundation
