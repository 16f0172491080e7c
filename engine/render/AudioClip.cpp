/*
 * Turns encoded sound bytes into clips by reading only the container headers; no samples are
 * decoded here. LoadFromFile reads the file and hands its bytes to LoadFromMemory, which picks a
 * reader by the leading tags. The reader returns a SoundFormat, or sets an error text and returns
 * nothing. LoadFromMemory then checks the ranges common to both formats and copies the encoded
 * bytes into the new clip. Create makes a clip from bare numbers, without sound bytes.
 */
#include "engine/render/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr int kMaxChannels = 8;
// The readers turn a higher rate into 0, which LoadFromMemory refuses as below 1. The test comes
// before the cast to int, so a huge 32-bit rate cannot turn negative.
constexpr std::uint32_t kMaxFrequency = 384000;

struct SoundFormat {
    AudioEncoding encoding = AudioEncoding::None;
    std::int64_t frames = 0;
    int channels = 0;
    int frequency = 0;
};

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag)
{
    // The order matters: at is compared first so that the unsigned subtraction cannot wrap, and
    // memcmp runs only when the whole tag fits.
    return at <= bytes.size() && bytes.size() - at >= tag.size()
        && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

// Starts from the last byte, the most significant: 44 AC 00 00 gives 0xAC44, or 44100. There is no
// bounds check, so the caller must know that width bytes exist at the offset; width is at most 4.
std::uint32_t ReadLe(std::span<const std::uint8_t> bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::int64_t ReadLe64(std::span<const std::uint8_t> bytes, std::size_t at)
{
    const std::uint64_t low = ReadLe(bytes, at, 4);
    const std::uint64_t high = ReadLe(bytes, at + 4, 4);
    return static_cast<std::int64_t>((high << 32) | low);
}

// RIFF "WAVE": a "fmt " chunk (tag, channels, rate, byte rate, block size, bits) and a "data"
// chunk whose size in blocks is the length. A data chunk cut short counts what is there.
std::optional<SoundFormat> ReadWav(std::span<const std::uint8_t> bytes, std::string& error)
{
    constexpr std::uint32_t kPcm = 1;
    constexpr std::uint32_t kFloat = 3;
    constexpr std::uint32_t kExtensible = 0xFFFE;
    std::optional<SoundFormat> format;
    std::uint32_t blockSize = 0;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE". Each pass needs a full
    // 8-byte chunk header, so the subtraction for available cannot wrap.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (StartsWith(bytes, at, "fmt ")) {
            // Both the declared size and the bytes really present must cover the 16 bytes of
            // fields read below.
            if (size < 16 || available < 16) {
                error = "its format chunk is cut short";
                return std::nullopt;
            }
            const std::uint32_t tag = ReadLe(bytes, body, 2);
            if (tag != kPcm && tag != kFloat && tag != kExtensible) {
                error = "its sample encoding " + std::to_string(tag) + " is not PCM or float";
                return std::nullopt;
            }
            const std::uint32_t rate = ReadLe(bytes, body + 4, 4);
            format = SoundFormat {AudioEncoding::Wav, 0, static_cast<int>(ReadLe(bytes, body + 2, 2)),
                rate > kMaxFrequency ? 0 : static_cast<int>(rate)};
            // Bytes in one frame across all channels, such as 4 for 16-bit stereo.
            blockSize = ReadLe(bytes, body + 12, 2);
        } else if (StartsWith(bytes, at, "data")) {
            // Also keeps a block size of 0 out of the division below.
            if (!format || blockSize == 0) {
                error = "its sound data comes before a usable format chunk";
                return std::nullopt;
            }
            // Integer division drops a partial last frame: 1002 bytes in blocks of 4 are 250
            // frames.
            format->frames = static_cast<std::int64_t>(std::min<std::size_t>(size, available) / blockSize);
            return format;
        }
        // A chunk other than the sound data that runs past the end leaves nothing to find after
        // it.
        if (size > available)
            break;
        // Chunks are padded to an even length, so a size of 5 moves on by 6 bytes.
        at = body + size + (size & 1u);
    }
    error = "it holds no sound data";
    return std::nullopt;
}

// Ogg pages ("OggS", version, flags, granule position, serial, sequence, CRC, segment table):
// the first packet is the Vorbis identification header (type 1, "vorbis", version, channels,
// rate); the last page's granule position is the length in frames.
std::optional<SoundFormat> ReadOggVorbis(std::span<const std::uint8_t> bytes, std::string& error)
{
    constexpr std::size_t kPageHeader = 27;
    SoundFormat format {AudioEncoding::OggVorbis, 0, 0, 0};
    bool first = true;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Every page must start exactly where the previous one ended; stray bytes between or after
        // pages fail the whole load.
        if (bytes.size() - at < kPageHeader || !StartsWith(bytes, at, "OggS")) {
            error = "a page is cut short or damaged";
            return std::nullopt;
        }
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() - at - kPageHeader < segments) {
            error = "a page's segment table is cut short";
            return std::nullopt;
        }
        std::size_t bodySize = 0;
        // The body length is the sum of the table's bytes: entries 255, 255 and 10 make 520 bytes.
        for (std::size_t i = 0; i < segments; ++i)
            bodySize += bytes[at + kPageHeader + i];
        const std::size_t body = at + kPageHeader + segments;
        if (bytes.size() - body < bodySize) {
            error = "a page's body is cut short";
            return std::nullopt;
        }
        if (first) {
            constexpr std::size_t kIdentification = 16;
            // The size is tested first because the header fields read here and below reach up to
            // byte 15 of the body.
            if (bodySize < kIdentification || bytes[body] != 1 || !StartsWith(bytes, body + 1, "vorbis")) {
                error = "its first packet is not a Vorbis identification header";
                return std::nullopt;
            }
            format.channels = bytes[body + 11];
            const std::uint32_t rate = ReadLe(bytes, body + 12, 4);
            format.frequency = rate > kMaxFrequency ? 0 : static_cast<int>(rate);
            first = false;
        }
        const std::int64_t granule = ReadLe64(bytes, at + 6);
        // A granule position of -1 marks a page on which no packet ends, so the last known length
        // is kept.
        if (granule >= 0)
            format.frames = granule;
        // Moves on by at least the 27 header bytes, even for an empty body, so the loop ends.
        at = body + bodySize;
    }
    if (first) {
        error = "it holds no pages";
        return std::nullopt;
    }
    return format;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency)
{
    if (lengthSamples < 0 || channels < 1 || frequency < 1) {
        Debug::LogError("AudioClip.Create '" + name + "': " + std::to_string(lengthSamples) + " samples, "
            + std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz is not a sound");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::string name, std::span<const std::uint8_t> bytes)
{
    std::string error;
    std::optional<SoundFormat> format;
    if (bytes.size() > kMaxEncodedBytes)
        error = "it is larger than " + std::to_string(kMaxEncodedBytes) + " bytes";
    else if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"))
        format = ReadWav(bytes, error);
    else if (StartsWith(bytes, 0, "OggS"))
        format = ReadOggVorbis(bytes, error);
    else
        error = "it is neither WAV nor Ogg Vorbis";
    // Runs only when a reader succeeded, so it never replaces a reader's own error text.
    if (format && (format->channels < 1 || format->channels > kMaxChannels || format->frequency < 1))
        error = std::to_string(format->channels) + " channels at " + std::to_string(format->frequency)
            + " Hz is not a sound";
    else if (format && format->frames > std::numeric_limits<int>::max())
        error = "it is too long";
    // An empty error means format is set, since each path that leaves it empty also writes an
    // error. The dereferences below rely on that, so a new reader must do the same.
    if (!error.empty()) {
        Debug::LogError("AudioClip '" + name + "' cannot be loaded: " + error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), static_cast<int>(format->frames), format->channels,
        format->frequency);
    // The clip keeps its own copy, so the caller's bytes may go away after the call.
    clip->m_encoded.assign(bytes.begin(), bytes.end());
    clip->m_encoding = format->encoding;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& path)
{
    const auto bytes = ReadBinaryFile(path);
    if (!bytes) {
        Debug::LogError("AudioClip: cannot read " + path.string());
        return nullptr;
    }
    // "sounds/door.wav" gives a clip named "door".
    return LoadFromMemory(path.stem().string(), *bytes);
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
