#include "engine/render/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency)
{
    if (lengthSamples < 0 || channels < 1 || frequency < 1) {
        Debug::LogError("AudioClip.Create '" + name + "': " + std::to_string(lengthSamples) + " samples, "
            + std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz is not a sound");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

// Create has checked the values; direct construction falls back to one silent frame rate.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : Object(std::move(name))
    , m_samples(lengthSamples > 0 ? lengthSamples : 0)
    , m_channels(channels > 0 ? channels : 1)
    , m_frequency(frequency > 0 ? frequency : 44100)
{
}

AudioClip::~AudioClip() = default;

} // namespace engine
