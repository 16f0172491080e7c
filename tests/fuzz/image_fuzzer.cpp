// Arbitrary bytes through the PNG and JPEG texture loading. A PNG's chunk checksums are set
// right first, so that damaged chunks reach the decoder instead of failing their checksum. A load
// either fails and leaves the texture as it was, or gives pixels for the whole picture.

#include "engine/content/Texture2D.h"
#include "engine/content/detail/ImageCodecs.h"
#include "tests/fuzz/QuietLog.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace {

std::uint32_t ReadBigEndian(const std::uint8_t* bytes)
{
    return std::uint32_t { bytes[0] } << 24 | std::uint32_t { bytes[1] } << 16 | std::uint32_t { bytes[2] } << 8 | bytes[3];
}

// Each chunk: length, type, data, CRC-32 of type and data.
void FixChunkChecksums(std::vector<std::uint8_t>& png)
{
    std::size_t at = 8;
    while (png.size() - at >= 12) {
        const std::uint32_t length = ReadBigEndian(&png[at]);
        if (length > png.size() - at - 12)
            return;
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &png[at + 4], length + 4));
        for (std::size_t i = 0; i < 4; ++i)
            png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + std::size_t { length };
    }
}

void Load(std::span<const std::uint8_t> bytes)
{
    engine::Texture2D texture(2, 3);
    if (!engine::LoadImage(texture, bytes)) {
        if (texture.width() != 2 || texture.height() != 3)
            __builtin_trap();
        return;
    }
    const auto pixels = texture.GetPixels32();
    if (texture.width() <= 0 || texture.height() <= 0
        || pixels.size() != static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span input(data, size);
    if (!engine::detail::LooksLikePng(input)) {
        Load(input);
        return 0;
    }
    std::vector<std::uint8_t> png(input.begin(), input.end());
    FixChunkChecksums(png);
    Load(png);
    return 0;
}
