#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace support {

// A RIFF "WAVE" file of 16-bit PCM: the header chunk, a "fmt " chunk and a "data" chunk holding
// the interleaved samples, every field little-endian.
inline std::vector<std::uint8_t> WavBytes(int channels, int frequency, const std::vector<std::int16_t>& samples)
{
    std::vector<std::uint8_t> bytes;
    // Byte by byte: GCC 12 at -O3 takes a range insert into the empty vector for an overflow.
    auto tag = [&bytes](std::string_view text) {
        for (char c : text)
            bytes.push_back(static_cast<std::uint8_t>(c));
    };
    auto le = [&bytes](std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    le(36 + dataSize, 4); // the rest of the file
    tag("WAVE");
    tag("fmt ");
    le(16, 4); // chunk size
    le(1, 2); // PCM
    le(static_cast<std::uint32_t>(channels), 2);
    le(static_cast<std::uint32_t>(frequency), 4);
    le(static_cast<std::uint32_t>(frequency * channels * 2), 4); // bytes a second
    le(static_cast<std::uint32_t>(channels * 2), 2); // bytes a frame
    le(16, 2); // bits a sample
    tag("data");
    le(dataSize, 4);
    for (std::int16_t sample : samples)
        le(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

// A square wave of the amplitude, `frames` frames of `channels` samples each.
inline std::vector<std::int16_t> SquareWave(int frames, int channels, std::int16_t amplitude, int period = 100)
{
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(frame % period < period / 2 ? amplitude : static_cast<std::int16_t>(-amplitude));
    }
    return samples;
}

} // namespace support
