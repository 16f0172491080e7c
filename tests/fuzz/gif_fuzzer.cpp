// Arbitrary bytes through the GIF parser, the LZW decoder and the frame composition.

#include "foundation/gif/GifDecoder.h"
#include "tests/fuzz/GifFrameComposer.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

using foundation::GifData;
using foundation::GifDecoder;

// Larger pictures cost time and memory without reaching other code: images above this are not
// decoded, and files whose frames add up to more are decoded but not composed.
constexpr std::size_t kPixelBudget = std::size_t { 1 } << 22;

bool WithinBudget(const GifData& gif)
{
    const std::size_t screen = std::size_t { gif.logicalScreenWidth } * gif.logicalScreenHeight;
    if (screen * gif.imageBlocks.size() > kPixelBudget)
        return false;
    for (const auto& block : gif.imageBlocks) {
        if (std::size_t { block.width } * block.height > kPixelBudget)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto parsed = GifDecoder::Parse(std::span(data, size), true);
    if (!parsed)
        return 0;
    const GifData& gif = *parsed;
    if (WithinBudget(gif)) {
        (void)giftest::ComposeFrames(gif);
        return 0;
    }
    for (const auto& block : gif.imageBlocks) {
        if (std::size_t { block.width } * block.height <= kPixelBudget)
            (void)GifDecoder::GetDecodedData(block);
    }
    return 0;
}
