#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

// One colour table entry: red, green, blue.
using GifColor = std::array<std::uint8_t, 3>;

// A data sub-block: 1 to 255 bytes of image, comment, text or application data.
struct GifDataSubBlock {
    std::uint8_t size = 0;
    std::vector<std::uint8_t> data;
};

struct GifImageBlock {
    std::uint8_t imageSeparator = 0;
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    bool localColorTableFlag = false;
    bool interlaceFlag = false;
    bool sortFlag = false;
    int sizeOfLocalColorTable = 0;
    // Empty when the image has no local table.
    std::vector<GifColor> localColorTable;
    std::uint8_t lzwMinimumCodeSize = 0;
    std::vector<GifDataSubBlock> dataBlocks;
};

struct GifGraphicControl {
    std::uint8_t introducer = 0;
    std::uint8_t label = 0;
    std::uint8_t blockSize = 0;
    std::uint16_t disposalMethod = 0; // 0 to 3
    bool transparentColorFlag = false;
    std::uint16_t delayTime = 0; // hundredths of a second
    std::uint8_t transparentColorIndex = 0;
    std::uint8_t blockTerminator = 0;
};

struct GifCommentExtension {
    std::uint8_t introducer = 0;
    std::uint8_t label = 0;
    std::vector<GifDataSubBlock> dataBlocks;
};

struct GifPlainTextExtension {
    std::uint8_t introducer = 0;
    std::uint8_t label = 0;
    std::uint8_t blockSize = 0;
    std::vector<GifDataSubBlock> dataBlocks;
};

struct GifApplicationExtension {
    std::uint8_t introducer = 0;
    std::uint8_t label = 0;
    std::uint8_t blockSize = 0;
    std::array<std::uint8_t, 8> applicationIdentifier {};
    std::array<std::uint8_t, 3> authenticationCode {};
    // The sub-blocks of every application extension of the file, in file order.
    std::vector<GifDataSubBlock> dataBlocks;
    // The repeat count of the first application extension whose own first sub-block is a loop
    // block (first byte 1, at least 3 bytes), wherever it stands among the others. The
    // identifier is not checked.
    std::optional<std::uint16_t> loopBlockCount;

    // LoopCount() of a file without a loop block: the animation plays once.
    static constexpr int kPlayOnce = -1;

    std::string Identifier() const;
    std::string AuthenticationCode() const;
    // kPlayOnce without a loop block, 0 for an animation that loops forever, else the number of
    // repeats.
    int LoopCount() const;
};

// A parsed GIF file.
struct GifData {
    std::array<std::uint8_t, 3> signature {};
    std::array<std::uint8_t, 3> version {};
    std::uint16_t logicalScreenWidth = 0;
    std::uint16_t logicalScreenHeight = 0;
    bool globalColorTableFlag = false;
    int colorResolution = 0;
    bool sortFlag = false;
    int sizeOfGlobalColorTable = 0;
    std::uint8_t backgroundColorIndex = 0;
    std::uint8_t pixelAspectRatio = 0;
    // Empty when the file has no global table.
    std::vector<GifColor> globalColorTable;
    std::vector<GifImageBlock> imageBlocks;
    std::vector<GifGraphicControl> graphicControls;
    std::vector<GifCommentExtension> comments;
    std::vector<GifPlainTextExtension> plainTexts;
    GifApplicationExtension applicationExtension;
    std::uint8_t trailer = 0;
    // Why the blocks ended before the trailer (data cut short, an unknown block); empty for a
    // whole file. What was read up to there is kept, a cut image with the data it has.
    std::string damage;

    std::string Signature() const;
    std::string Version() const;
    // Writes the debug summary to the engine log, one line per item.
    void DumpToLog() const;
};

} // namespace foundation
