#pragma once

#include "engine/content/Texture2D.h"
#include "engine/loop/Coroutine.h"
#include "engine/math/Color32.h"
#include "foundation/GifData.h"
#include "foundation/GifFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace foundation {

// The colours one image is drawn with: its colour table (the local one, else the global one),
// the background colour, and the table as RGBA with the transparent entry's alpha at 0.
struct GifPalette {
    const std::vector<GifColor>* table = nullptr; // null when the file gives no table
    engine::Color32 background;
    std::array<engine::Color32, 256> colors {};
};

// The picture of one frame while it is composed: logical-screen-sized RGBA pixels, bottom row
// first (the layout of a texture).
struct GifCanvas {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;
    // True when the canvas starts from a full picture (the background or an earlier frame):
    // then pixels outside the image and transparent pixels keep what the canvas holds.
    bool filled = false;
    // Bad colour indices are reported once per frame, not once per pixel.
    bool colorErrorLogged = false;
};

// The client's own GIF87a/GIF89a reader: parsing, LZW decoding, interlace reordering and the
// composition of one logical-screen-sized picture per image. Every read of the file's bytes is
// bounds-checked; bad input is a logged error and a failed result, never a crash.
class GifDecoder {
public:
    GifDecoder() = delete;

    // Largest logical screen or image decoded (in pixels), and largest total of frame pixels
    // (RGBA bytes) one file may produce; a file beyond them fails instead of exhausting memory.
    static constexpr std::size_t kMaxPixels = engine::Texture2D::kMaxDecodedBytes / 4;
    static constexpr std::size_t kMaxFramesBytes = std::size_t { 512 } * 1024 * 1024;

    // (frames or nullopt, loop count, logical width, logical height); a failure is
    // (nullopt, -1, 0, 0).
    using DecodeDone = std::function<void(std::optional<std::vector<GifFrame>>, int, int, int)>;
    using FramesDone = std::function<void(std::vector<GifFrame>)>;

    // Parses header and blocks into `gifData` (cleared first). True when the trailer was reached.
    [[nodiscard]] static bool Parse(std::span<const std::uint8_t> bytes, GifData& gifData, bool debugLog);
    [[nodiscard]] static bool ParseGifHeader(std::span<const std::uint8_t> bytes, std::size_t& position, GifData& gifData);
    [[nodiscard]] static bool ParseGifBlocks(std::span<const std::uint8_t> bytes, std::size_t& position, GifData& gifData);

    // The colour indices of one image, width x height of them in image row order; nullopt (logged)
    // for an image too large or an unusable minimum code size.
    static std::optional<std::vector<std::uint8_t>> GetDecodedData(const GifImageBlock& imageBlock);
    // Codes are read least significant bit first; bits past the end read as 0. Indices that the
    // data does not reach stay 0. Minimum code sizes 0 to 11 are decoded; larger ones give nullopt.
    static std::optional<std::vector<std::uint8_t>> DecodeLzw(
        std::span<const std::uint8_t> compressed, int minimumCodeSize, std::size_t neededSize);
    // Reorders rows from the transmission order of the four interlace passes to image order.
    static std::vector<std::uint8_t> Deinterlace(std::span<const std::uint8_t> indices, int width);

    static std::optional<GifGraphicControl> GetGraphicControl(const GifData& gifData, std::size_t imageIndex);
    static int GetTransparentIndex(const std::optional<GifGraphicControl>& control);
    static float GetDelaySeconds(const std::optional<GifGraphicControl>& control);
    static std::uint16_t GetDisposalMethod(const std::optional<GifGraphicControl>& control);
    // nullopt (logged) when the background index lies beyond the image's colour table.
    static std::optional<GifPalette> GetColorTable(const GifData& gifData, const GifImageBlock& imageBlock, int transparentIndex);

    // The canvas image `imageIndex` is drawn on, chosen by the previous images' disposal methods
    // (`disposalMethods` holds one per image up to and including this one).
    static GifCanvas CreateFrameCanvas(const GifData& gifData, std::span<const GifFrame> frames, std::size_t imageIndex,
        std::span<const std::uint16_t> disposalMethods, engine::Color32 background);
    // Draws canvas row `y` (counted from the bottom), consuming indices from `dataIndex` on.
    static void DrawImageRow(GifCanvas& canvas, int y, const GifImageBlock& imageBlock,
        std::span<const std::uint8_t> indices, std::size_t& dataIndex, const GifPalette& palette);
    // A texture of the canvas, applied.
    static std::shared_ptr<engine::Texture2D> CreateFrameTexture(
        const GifCanvas& canvas, engine::FilterMode filterMode, engine::TextureWrapMode wrapMode);

    // Parses `bytes`, composes every frame over several engine frames, then calls `done` once
    // (a null `done` is allowed). Start it on a behaviour.
    static engine::Routine DecodeGifRoutine(std::vector<std::uint8_t> bytes, DecodeDone done,
        engine::FilterMode filterMode, engine::TextureWrapMode wrapMode, bool debugLog);
    // Composes one frame per image, three engine frames per image, and calls `done` with the list.
    // Without images, or when an image cannot be decoded (logged), it ends without calling `done`.
    static engine::Routine BuildGifFramesRoutine(
        GifData gifData, FramesDone done, engine::FilterMode filterMode, engine::TextureWrapMode wrapMode);
};

} // namespace foundation
