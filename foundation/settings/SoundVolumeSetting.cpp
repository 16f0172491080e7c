#include "foundation/settings/SoundVolumeSetting.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/AudioMixer.h"
#include "foundation/settings/TextConstantsQuality.h"

#include <cmath>
#include <string>

namespace foundation {

void SoundVolumeSetting::ApplyStored() { SetVolume(Volume()); }

float SoundVolumeSetting::Volume()
{
    return engine::PlayerPrefs::GetFloat(TextConstants::VolumePrefKey, DefaultVolume);
}

void SoundVolumeSetting::SetVolume(float volume)
{
    if (std::isnan(volume)) {
        engine::Debug::LogError(std::string(TextConstants::VolumeNotFiniteLog));
        return;
    }
    if (volume < MinimumVolume)
        volume = MinimumVolume;
    else if (volume > MaximumVolume)
        volume = MaximumVolume;
    engine::PlayerPrefs::SetFloat(TextConstants::VolumePrefKey, volume);
    engine::PlayerPrefs::Save();
    if (!Mixer) {
        engine::Debug::LogError(std::string(TextConstants::VolumeMixerMissingLog));
        return;
    }
    Mixer->SetFloat(TextConstants::VolumeMixerParameter, 20.0f * std::log10(volume));
}

} // namespace foundation
