#pragma once

// The frame routine's steps for a parsed file, run one after the other without waiting for
// engine frames. Shared by the fuzzer, the decoder's tests and the benchmark.

#include "foundation/gif/GifDecoder.h"

namespace giftest {

inline foundation::ParseResult<foundation::GifAnimation> ComposeFrames(
    const foundation::GifData& gif, foundation::GifFrameLimit limit = foundation::GifFrameLimit::AllFrames)
{
    foundation::GifFrameBuilder builder(gif, limit, engine::FilterMode::Point, engine::TextureWrapMode::Clamp);
    while (!builder.Done())
        builder.Step();
    return builder.TakeResult();
}

} // namespace giftest
