#pragma once

// The frame routine's steps for every image of a parsed file, without its waits between engine
// frames: decode the indices, pick the canvas, draw the rows, make the texture. Shared by the
// fuzzer, the decoder's tests of the inputs it found, and the benchmark.

#include "foundation/GifDecoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace giftest {

// Stops at the first image that cannot be decoded or coloured, as the routine does, and returns
// the frames composed until then.
inline std::vector<foundation::GifFrame> ComposeFrames(const foundation::GifData& gif)
{
    using foundation::GifDecoder;
    std::vector<foundation::GifFrame> frames;
    std::vector<std::uint16_t> disposalMethods;
    for (std::size_t imageIndex = 0; imageIndex < gif.imageBlocks.size(); ++imageIndex) {
        const auto& block = gif.imageBlocks[imageIndex];
        const auto indices = GifDecoder::GetDecodedData(block);
        if (!indices)
            break;
        const auto control = GifDecoder::GetGraphicControl(gif, imageIndex);
        disposalMethods.push_back(GifDecoder::GetDisposalMethod(control));
        const auto palette = GifDecoder::GetColorTable(gif, block, GifDecoder::GetTransparentIndex(control));
        if (!palette)
            break;
        auto canvas = GifDecoder::CreateFrameCanvas(gif, frames, imageIndex, disposalMethods, palette->background);
        std::size_t dataIndex = 0;
        for (int y = canvas.height - 1; y >= 0; --y)
            GifDecoder::DrawImageRow(canvas, y, block, *indices, dataIndex, *palette);
        frames.push_back({ GifDecoder::CreateFrameTexture(canvas, engine::FilterMode::Point, engine::TextureWrapMode::Clamp),
            GifDecoder::GetDelaySeconds(control) });
    }
    return frames;
}

} // namespace giftest
