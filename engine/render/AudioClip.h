#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// How a clip's sound is encoded. A clip made from its length alone has no sound (None) and
// plays silence.
enum class AudioEncoding { None, Wav, OggVorbis };

// A sound: a name, its length in sample frames, channels and frequency, and for a clip loaded
// from a file or a bundle the encoded bytes that the sound output decodes. The length, channels
// and frequency come from the file's headers, so headless playback state is timed by the real
// length. An asset shared through std::shared_ptr.
class AudioClip : public Object {
public:
    // Largest encoded sound accepted.
    static constexpr std::size_t kMaxEncodedBytes = std::size_t {64} * 1024 * 1024;

    // Null with a logged error for a negative length, or channels or frequency below 1.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A WAV (PCM or float) or Ogg Vorbis sound. Null with a logged error for anything else: an
    // unknown, truncated or oversized file, or headers whose values make no sound.
    static std::shared_ptr<AudioClip> LoadFromMemory(std::string name, std::span<const std::uint8_t> bytes);
    // The file's stem names the clip. Null with a logged error when it cannot be read or decoded.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& path);

    AudioClip(std::string name, int lengthSamples, int channels, int frequency);
    ~AudioClip() override;

    // Seconds.
    float length() const { return static_cast<float>(m_samples) / static_cast<float>(m_frequency); }
    // Sample frames (one per channel group).
    int samples() const { return m_samples; }
    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }

    AudioEncoding encoding() const { return m_encoding; }
    // The file's bytes as loaded; empty for a clip without sound.
    std::span<const std::uint8_t> encodedData() const { return m_encoded; }

private:
    std::vector<std::uint8_t> m_encoded;
    AudioEncoding m_encoding = AudioEncoding::None;
    int m_samples;
    int m_channels;
    int m_frequency;
};

} // namespace engine
