#pragma once

#include "engine/content/Texture2D.h"
#include "engine/loop/Coroutine.h"
#include "engine/math/Color32.h"
#include "foundation/gif/GifData.h"
#include "foundation/gif/GifFrame.h"
#include "foundation/json/ParseResult.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace foundation {

// The colours one image is drawn with: its colour table (the local one, else the global one),
// the background colour, and the table as RGBA. Entries with alpha 0 are not drawn: the
// transparent index and every index beyond the table.
struct GifPalette {
    const std::vector<GifColor>* table = nullptr; // null when the file gives no table
    engine::Color32 background;
    std::array<engine::Color32, 256> colors {};
};

// The picture while it is composed: logical-screen-sized RGBA bytes, bottom row first (the
// layout of a texture's pixels).
struct GifCanvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// How disposal methods are written in a graphic control. Unspecified keeps the picture, as Keep
// does; an image without a control restores the background.
enum class GifDisposal : std::uint16_t {
    Unspecified = 0,
    Keep = 1,
    RestoreBackground = 2,
    RestorePrevious = 3,
};

// Whether a decode composes every image or stops after the first (all that a still picture needs).
enum class GifFrameLimit { AllFrames, FirstFrame };

// A decoded animation: the composed frames and what playing them needs.
struct GifAnimation {
    std::vector<GifFrame> frames;
    int loopCount = GifApplicationExtension::kPlayOnce;
    int width = 0; // the logical screen
    int height = 0;
    // Why the frames end before the file's last image (a damaged file, the memory budget);
    // empty when nothing was left out.
    std::string cutShort;
};

// Composes the frames of a parsed file in bounded steps: one step decodes or draws at most about
// kPixelsPerStep pixels of one image, so a large animation spreads over many engine frames. It
// keeps one canvas (and, for a frame that restores the previous picture, the part it covers);
// the frames' textures are the output.
class GifFrameBuilder {
public:
    // `gifData` must outlive the builder.
    GifFrameBuilder(const GifData& gifData, GifFrameLimit limit, engine::FilterMode filterMode,
        engine::TextureWrapMode wrapMode);
    ~GifFrameBuilder();
    GifFrameBuilder(const GifFrameBuilder&) = delete;
    GifFrameBuilder& operator=(const GifFrameBuilder&) = delete;

    bool Done() const;
    // One bounded piece of work; nothing once Done().
    void Step();
    // The frames, or why there are none. Only once Done().
    ParseResult<GifAnimation> TakeResult();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The client's own GIF87a/GIF89a reader: parsing, LZW decoding, interlace reordering and the
// composition of the frames. Every read of the file's bytes is bounds-checked; bad input is a
// logged error and a failed result that says why, never a crash.
class GifDecoder {
public:
    GifDecoder() = delete;

    // Largest logical screen composed, and largest image decoded, in pixels (64 MB of RGBA); a
    // file beyond it is refused. All frames of one file together get kMaxFramesBytes of textures;
    // the frames past it are left out. A still picture (GifFrameLimit::FirstFrame) needs about
    // 6 bytes per pixel of the logical screen beyond the bytes of the file: the canvas, which
    // becomes the texture, the image's indices and its compressed data (12 MB for 1920 x 1080).
    static constexpr std::size_t kMaxPixels = std::size_t { 4096 } * 4096;
    static constexpr std::size_t kMaxFramesBytes = std::size_t { 256 } * 1024 * 1024;
    // Work of one decoding step in pixels, and of one parsing step in bytes of the file: about a
    // millisecond each.
    static constexpr std::size_t kPixelsPerStep = std::size_t { 1 } << 18;
    static constexpr std::size_t kParseBytesPerStep = std::size_t { 1 } << 20;

    using DecodeDone = std::function<void(ParseResult<GifAnimation>)>;

    // Header and blocks. A damaged file after a good header is no failure: the blocks read up
    // to the damage are kept and `damage` says what was wrong.
    [[nodiscard]] static ParseResult<GifData> Parse(std::span<const std::uint8_t> bytes, bool debugLog);
    [[nodiscard]] static ParseResult<GifData> ParseGifHeader(std::span<const std::uint8_t> bytes, std::size_t& position);
    // Reads blocks until the trailer or damage (true), or until a block ends `byteBudget` bytes or
    // more past where this call started (false: call again to go on).
    static bool ParseGifBlocks(std::span<const std::uint8_t> bytes, std::size_t& position, GifData& gifData,
        std::size_t byteBudget = SIZE_MAX);

    // The colour indices of one image, width x height of them in image row order, or why they
    // cannot be decoded (an image too large, an unusable minimum code size).
    static ParseResult<std::vector<std::uint8_t>> GetDecodedData(const GifImageBlock& imageBlock);
    // Codes are read least significant bit first; bits past the end read as 0. Indices that the
    // data does not reach stay 0. Minimum code sizes 0 to 11 are decoded.
    static ParseResult<std::vector<std::uint8_t>> DecodeLzw(
        std::span<const std::uint8_t> compressed, int minimumCodeSize, std::size_t neededSize);
    // Reorders rows from the transmission order of the four interlace passes to image order.
    static std::vector<std::uint8_t> Deinterlace(std::span<const std::uint8_t> indices, int width);

    static std::optional<GifGraphicControl> GetGraphicControl(const GifData& gifData, std::size_t imageIndex);
    static int GetTransparentIndex(const std::optional<GifGraphicControl>& control);
    static float GetDelaySeconds(const std::optional<GifGraphicControl>& control);
    static GifDisposal GetDisposalMethod(const std::optional<GifGraphicControl>& control);
    static GifPalette GetColorTable(const GifData& gifData, const GifImageBlock& imageBlock, int transparentIndex);

    // Draws the indices of image row `imageRow` (at most the image's width of them) onto the
    // canvas, clipped to it; pixels of alpha 0 keep what the canvas holds. True when an index lay
    // beyond the colour table.
    static bool DrawImageRow(GifCanvas& canvas, const GifImageBlock& imageBlock, int imageRow,
        std::span<const std::uint8_t> rowIndices, const GifPalette& palette);
    // A texture of `width` x `height` that takes `rgba` as its pixels, applied.
    static std::shared_ptr<engine::Texture2D> CreateFrameTexture(int width, int height, std::vector<std::uint8_t>&& rgba,
        engine::FilterMode filterMode, engine::TextureWrapMode wrapMode);

    // Parses `bytes` and composes the frames over several engine frames, then calls `done` once
    // (a null `done` is allowed). Start it on a behaviour. With GifFrameLimit::FirstFrame the
    // blocks after the first image are not read.
    static engine::Routine DecodeGifRoutine(std::vector<std::uint8_t> bytes, DecodeDone done,
        engine::FilterMode filterMode, engine::TextureWrapMode wrapMode, bool debugLog,
        GifFrameLimit limit = GifFrameLimit::AllFrames);
    // The same on bytes shared with their owner (a cache), which are not copied.
    static engine::Routine DecodeGifRoutine(std::shared_ptr<const std::vector<std::uint8_t>> bytes, DecodeDone done,
        engine::FilterMode filterMode, engine::TextureWrapMode wrapMode, bool debugLog,
        GifFrameLimit limit = GifFrameLimit::AllFrames);
    // Composes the frames of a parsed file, one GifFrameBuilder step per engine frame (at least
    // three per image), and calls `done` with them.
    static engine::Routine BuildGifFramesRoutine(GifData gifData, DecodeDone done, engine::FilterMode filterMode,
        engine::TextureWrapMode wrapMode, GifFrameLimit limit);
};

} // namespace foundation
