#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {

// A sound as the audio state knows it: a name, its length in sample frames, channels and
// frequency. No samples are kept. An asset shared through std::shared_ptr.
class AudioClip : public Object {
public:
    // Null with a logged error for a negative length, or channels or frequency below 1.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

    AudioClip(std::string name, int lengthSamples, int channels, int frequency);
    ~AudioClip() override;

    // Seconds.
    float length() const { return static_cast<float>(m_samples) / static_cast<float>(m_frequency); }
    // Sample frames (one per channel group).
    int samples() const { return m_samples; }
    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }

private:
    int m_samples;
    int m_channels;
    int m_frequency;
};

} // namespace engine
