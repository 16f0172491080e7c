#include "foundation/gif/GifDecoder.h"

#include "engine/core/Log.h"
#include "foundation/content/TextConstantsImages.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace foundation {

namespace {

namespace Text = TextConstants;

// The byte that starts each block after the header and the colour table.
enum class GifBlockType : std::uint8_t { Extension = 0x21, Image = 0x2C, Trailer = 0x3B };
// The byte after an extension's introducer that says which extension it is.
enum class GifExtensionLabel : std::uint8_t { PlainText = 0x01, GraphicControl = 0xF9, Comment = 0xFE, Application = 0xFF };

// LZW codes never exceed 12 bits, so the table holds at most 4,096 entries.
constexpr std::uint32_t kMaxLzwCodes = 4096;
// Room after the needed indices: a code's whole sequence (shorter than 4,096 indices) and one
// 16-byte copy are written before the output is cut to size.
constexpr std::size_t kOutputSlack = kMaxLzwCodes + 32;
// Zero bytes after the compressed data, so that every code is read with one 8-byte load.
constexpr std::size_t kInputPadding = 8;

constexpr engine::Color32 kTransparent { 0, 0, 0, 0 };

template<typename... Parts>
std::string Concat(const Parts&... parts)
{
    std::string text;
    (text.append(parts), ...);
    return text;
}

std::string Number(std::size_t value) { return std::to_string(value); }

ParseError Fail(std::string message)
{
    engine::Debug::LogError(message);
    return ParseError { std::move(message) };
}

// Reads the file's bytes at a shared position. A read past the end fails the reader for good
// (later reads return 0 and consume nothing), so a block reader checks ok() once at its end.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::size_t& position)
        : m_bytes(bytes)
        , m_position(position)
    {
    }

    bool ok() const { return !m_failed; }
    bool AtEnd() const { return m_position >= m_bytes.size(); }
    std::string EndsEarlyMessage() const
    {
        return Concat(Text::GifDataEndsEarlyError, Number(m_neededEnd), Text::GifDataEndsAtLabel, Number(m_bytes.size()));
    }

    std::uint8_t Peek(std::size_t offset)
    {
        if (!Need(offset + 1))
            return 0;
        return m_bytes[m_position + offset];
    }
    std::uint8_t Byte()
    {
        if (!Need(1))
            return 0;
        return m_bytes[m_position++];
    }
    std::uint16_t U16()
    {
        if (!Need(2))
            return 0;
        const auto value = static_cast<std::uint16_t>(m_bytes[m_position] | (m_bytes[m_position + 1] << 8));
        m_position += 2;
        return value;
    }
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        if (!Need(count))
            return {};
        auto taken = m_bytes.subspan(m_position, count);
        m_position += count;
        return taken;
    }
    // As many of `count` bytes as there are; fewer fail the reader.
    std::span<const std::uint8_t> TakeUpTo(std::size_t count)
    {
        if (m_failed)
            return {};
        const std::size_t available = std::min(count, m_bytes.size() - m_position);
        auto taken = m_bytes.subspan(m_position, available);
        (void)Need(count);
        m_position += available;
        return taken;
    }
    template<std::size_t N>
    void Copy(std::array<std::uint8_t, N>& out)
    {
        auto taken = Take(N);
        if (ok())
            std::copy(taken.begin(), taken.end(), out.begin());
    }

private:
    bool Need(std::size_t count)
    {
        if (m_failed)
            return false;
        if (count > m_bytes.size() - m_position) {
            m_failed = true;
            m_neededEnd = m_position + count;
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t& m_position;
    bool m_failed = false;
    std::size_t m_neededEnd = 0;
};

// 2 to the power (bits 2-0 plus 1) of a packed byte.
int TableSize(std::uint8_t packed) { return 1 << ((packed & 0x07) + 1); }

std::vector<GifColor> ReadColorTable(ByteReader& reader, int size)
{
    auto bytes = reader.Take(static_cast<std::size_t>(size) * 3);
    std::vector<GifColor> table;
    if (!reader.ok())
        return table;
    table.resize(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = { bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2] };
    return table;
}

// Sub-blocks up to the 0 terminator, appended to `blocks`. A sub-block that the data cuts short
// is kept as far as it goes.
void ReadSubBlocks(ByteReader& reader, std::vector<GifDataSubBlock>& blocks)
{
    for (;;) {
        const std::uint8_t size = reader.Byte();
        if (!reader.ok() || size == 0)
            return;
        auto data = reader.TakeUpTo(size);
        if (!data.empty())
            blocks.push_back({ static_cast<std::uint8_t>(data.size()), std::vector<std::uint8_t>(data.begin(), data.end()) });
        if (!reader.ok())
            return;
    }
}

// An image cut inside its data is kept with the data it has, as far as it decodes.
void ReadImageBlock(ByteReader& reader, GifData& gifData)
{
    GifImageBlock block;
    block.imageSeparator = reader.Byte();
    block.left = reader.U16();
    block.top = reader.U16();
    block.width = reader.U16();
    block.height = reader.U16();
    const std::uint8_t packed = reader.Byte();
    block.localColorTableFlag = (packed & 0x80) != 0;
    block.interlaceFlag = (packed & 0x40) != 0;
    block.sortFlag = (packed & 0x20) != 0;
    block.sizeOfLocalColorTable = TableSize(packed);
    if (block.localColorTableFlag)
        block.localColorTable = ReadColorTable(reader, block.sizeOfLocalColorTable);
    block.lzwMinimumCodeSize = reader.Byte();
    if (!reader.ok())
        return;
    ReadSubBlocks(reader, block.dataBlocks);
    if (reader.ok() || !block.dataBlocks.empty())
        gifData.imageBlocks.push_back(std::move(block));
}

// Always eight bytes, whatever the block size byte says.
void ReadGraphicControl(ByteReader& reader, GifData& gifData)
{
    GifGraphicControl control;
    control.introducer = reader.Byte();
    control.label = reader.Byte();
    control.blockSize = reader.Byte();
    const std::uint8_t packed = reader.Byte();
    const int disposal = (packed >> 2) & 0x07;
    control.disposalMethod = static_cast<std::uint16_t>(disposal <= 3 ? disposal : 0);
    control.transparentColorFlag = (packed & 0x01) != 0;
    control.delayTime = reader.U16();
    control.transparentColorIndex = reader.Byte();
    control.blockTerminator = reader.Byte();
    if (reader.ok())
        gifData.graphicControls.push_back(control);
}

void ReadCommentExtension(ByteReader& reader, GifData& gifData)
{
    GifCommentExtension comment;
    comment.introducer = reader.Byte();
    comment.label = reader.Byte();
    ReadSubBlocks(reader, comment.dataBlocks);
    if (reader.ok())
        gifData.comments.push_back(std::move(comment));
}

// The twelve text-grid bytes after the block size are skipped, not kept.
void ReadPlainTextExtension(ByteReader& reader, GifData& gifData)
{
    GifPlainTextExtension plainText;
    plainText.introducer = reader.Byte();
    plainText.label = reader.Byte();
    plainText.blockSize = reader.Byte();
    reader.Take(12);
    ReadSubBlocks(reader, plainText.dataBlocks);
    if (reader.ok())
        gifData.plainTexts.push_back(std::move(plainText));
}

// Every application extension of a file lands in the one record: a later one overwrites the
// identifier and code and appends its sub-blocks after the earlier ones. The loop block is
// looked for in each extension's own first sub-block, so one that follows other application
// data is still found.
void ReadApplicationExtension(ByteReader& reader, GifData& gifData)
{
    auto& extension = gifData.applicationExtension;
    extension.introducer = reader.Byte();
    extension.label = reader.Byte();
    extension.blockSize = reader.Byte();
    reader.Copy(extension.applicationIdentifier);
    reader.Copy(extension.authenticationCode);
    const std::size_t first = extension.dataBlocks.size();
    ReadSubBlocks(reader, extension.dataBlocks);
    if (extension.loopBlockCount || extension.dataBlocks.size() == first)
        return;
    const auto& loop = extension.dataBlocks[first].data;
    if (loop.size() >= 3 && loop[0] == 1)
        extension.loopBlockCount = static_cast<std::uint16_t>(loop[1] | (loop[2] << 8));
}

// An extension of a kind this reader does not know: its sub-blocks are passed over.
void SkipExtension(ByteReader& reader)
{
    reader.Take(2);
    for (;;) {
        const std::uint8_t size = reader.Byte();
        if (!reader.ok() || size == 0)
            return;
        reader.Take(size);
    }
}

std::uint64_t Load64(const std::uint8_t* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// Copies a run that lies wholly before `to` (so the source is never overwritten while read).
// Short runs, the most common, move as one 16-byte block: every byte is loaded before any is
// stored, and the bytes past the run land in the room the output keeps after its end.
inline void CopyRun(std::uint8_t* to, const std::uint8_t* from, std::size_t length)
{
    if (length <= 16) {
        std::uint64_t low;
        std::uint64_t high;
        std::memcpy(&low, from, 8);
        std::memcpy(&high, from + 8, 8);
        std::memcpy(to, &low, 8);
        std::memcpy(to + 8, &high, 8);
    } else {
        std::memcpy(to, from, length);
    }
}

// LZW decoding that can stop and go on. Every table entry is a run of bytes of one buffer: the
// literals sit in front of the output, and every later entry is a run of the output already
// written (the previous code's sequence and the first index after it). So each code is one copy
// from an offset, whatever its kind.
class LzwDecoder {
public:
    // `data` is followed by kInputPadding readable zero bytes.
    LzwDecoder(std::span<const std::uint8_t> data, int minimumCodeSize, std::size_t neededSize)
        : m_data(data.data())
        , m_bitCount(static_cast<std::uint64_t>(data.size()) * 8)
        , m_minimumCodeSize(minimumCodeSize)
        , m_clearCode(1u << minimumCodeSize)
        , m_needed(neededSize)
        , m_buffer(kLiterals + neededSize + kOutputSlack, 0)
        , m_outputIndex(kLiterals)
    {
        for (std::uint32_t code = 0; code < kLiterals; ++code) {
            m_buffer[code] = static_cast<std::uint8_t>(code);
            m_offset[code] = code;
            m_length[code] = 1;
        }
        m_count = m_clearCode + 2;
        m_codeSize = m_minimumCodeSize + 1;
        m_finished = neededSize == 0;
    }

    bool Finished() const { return m_finished; }
    std::size_t Decoded() const { return std::min(m_outputIndex - kLiterals, m_needed); }
    // The indices decoded so far, in transmission order.
    std::span<const std::uint8_t> Indices() const { return { m_buffer.data() + kLiterals, Decoded() }; }
    // All neededSize indices, those the data did not reach 0.
    std::vector<std::uint8_t> TakeIndices() &&
    {
        const std::size_t decoded = Decoded();
        std::fill(m_buffer.begin() + static_cast<std::ptrdiff_t>(kLiterals + decoded), m_buffer.end(), 0);
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + kLiterals);
        m_buffer.resize(m_needed);
        return std::move(m_buffer);
    }

    // Decodes until at least `target` indices are out, the image is complete or the data ends.
    void Run(std::size_t target)
    {
        const std::size_t end = kLiterals + std::min(target, m_needed);
        // Locals: stores through the byte buffer could alias every member.
        const std::uint8_t* const data = m_data;
        std::uint8_t* const buffer = m_buffer.data();
        std::uint32_t* const offsets = m_offset.data();
        std::uint16_t* const lengths = m_length.data();
        const std::uint64_t bitCount = m_bitCount;
        const std::uint32_t clearCode = m_clearCode;
        std::uint64_t bitPosition = m_bitPosition;
        std::uint32_t count = m_count;
        int codeSize = m_codeSize;
        std::uint32_t mask = (1u << codeSize) - 1;
        std::size_t outputIndex = m_outputIndex;
        std::size_t previousIndex = m_previousIndex;
        std::uint32_t previousLength = m_previousLength; // 0: no previous sequence
        while (outputIndex < end) {
            if (bitPosition >= bitCount) {
                m_finished = true;
                break;
            }
            const auto code = static_cast<std::uint32_t>(Load64(data + (bitPosition >> 3)) >> (bitPosition & 7)) & mask;
            bitPosition += static_cast<std::uint64_t>(codeSize);
            std::uint32_t length;
            if (code - clearCode <= 1) [[unlikely]] {
                if (code == clearCode) {
                    count = clearCode + 2;
                    codeSize = m_minimumCodeSize + 1;
                    mask = (1u << codeSize) - 1;
                    previousLength = 0;
                    continue;
                }
                Warn(Text::GifLzwEarlyEndWarning, bitPosition - static_cast<std::uint64_t>(codeSize), codeSize, code, count);
                m_finished = true;
                break;
            }
            if (code < count && lengths[code] != 0) [[likely]] {
                length = lengths[code];
                CopyRun(buffer + outputIndex, buffer + offsets[code], length);
            } else if (code < count) {
                // Below the clear code but past the 256 literals (a minimum code size above 8):
                // no index stands for it. Taken as a run, it would make the next entry reach past
                // the output written so far.
                if (!m_badCodeLogged)
                    Warn(Text::GifLzwBadCodeWarning, bitPosition - static_cast<std::uint64_t>(codeSize), codeSize, code, count);
                m_badCodeLogged = true;
                continue;
            } else if (previousLength != 0) {
                // Any code beyond the table repeats the previous sequence plus its own first index.
                CopyRun(buffer + outputIndex, buffer + previousIndex, previousLength);
                buffer[outputIndex + previousLength] = buffer[previousIndex];
                length = previousLength + 1;
            } else {
                if (!m_badCodeLogged)
                    Warn(Text::GifLzwBadCodeWarning, bitPosition - static_cast<std::uint64_t>(codeSize), codeSize, code, count);
                m_badCodeLogged = true;
                continue;
            }
            // A full table stays as it is until the encoder sends a clear code.
            if (previousLength != 0 && count < kMaxLzwCodes) {
                offsets[count] = static_cast<std::uint32_t>(previousIndex);
                lengths[count] = static_cast<std::uint16_t>(previousLength + 1);
                ++count;
            }
            previousIndex = outputIndex;
            previousLength = length;
            outputIndex += length;
            if (count >= (1u << codeSize) && codeSize < 12) {
                ++codeSize;
                mask = (1u << codeSize) - 1;
            }
        }
        if (outputIndex >= kLiterals + m_needed)
            m_finished = true;
        m_bitPosition = bitPosition;
        m_count = count;
        m_codeSize = codeSize;
        m_outputIndex = outputIndex;
        m_previousIndex = previousIndex;
        m_previousLength = previousLength;
    }

private:
    // Room for the 256 literal entries in front of the output (and their 16-byte copies).
    static constexpr std::size_t kLiterals = 256;

    void Warn(std::string_view what, std::uint64_t bitPosition, int codeSize, std::uint32_t code, std::uint32_t count) const
    {
        engine::Debug::LogWarning(Concat(what, Number(bitPosition), Text::GifLzwCodeSizeLabel, Number(static_cast<std::size_t>(codeSize)),
            Text::GifLzwCodeLabel, Number(code), Text::GifLzwTableCountLabel, Number(count)));
    }

    const std::uint8_t* m_data;
    std::uint64_t m_bitCount;
    int m_minimumCodeSize;
    std::uint32_t m_clearCode;
    std::size_t m_needed;
    std::vector<std::uint8_t> m_buffer;
    std::uint64_t m_bitPosition = 0;
    std::uint32_t m_count = 0;
    int m_codeSize = 0;
    std::size_t m_outputIndex;
    std::size_t m_previousIndex = 0;
    std::uint32_t m_previousLength = 0;
    bool m_finished = false;
    bool m_badCodeLogged = false;
    std::array<std::uint32_t, kMaxLzwCodes> m_offset {};
    std::array<std::uint16_t, kMaxLzwCodes> m_length {};
};

// Up to 11 the starting table (2^size + 2 entries) fits the 4,096 codes of 12 bits.
std::optional<ParseError> CheckMinimumCodeSize(int minimumCodeSize)
{
    if (minimumCodeSize >= 0 && minimumCodeSize <= 11)
        return std::nullopt;
    return Fail(Concat(Text::GifLzwMinimumCodeSizeError, std::to_string(minimumCodeSize)));
}

std::optional<ParseError> CheckImage(const GifImageBlock& block)
{
    if (std::size_t { block.width } * block.height > GifDecoder::kMaxPixels)
        return Fail(Concat(Text::GifImageTooLargeError, Number(block.width), Text::GifSizeSeparator, Number(block.height)));
    return CheckMinimumCodeSize(block.lzwMinimumCodeSize);
}

// The image's data sub-blocks as one run, followed by the padding the LZW reader needs.
std::vector<std::uint8_t> CompressedData(const GifImageBlock& block)
{
    std::size_t size = 0;
    for (const auto& subBlock : block.dataBlocks)
        size += subBlock.data.size();
    std::vector<std::uint8_t> data;
    data.reserve(size + kInputPadding);
    for (const auto& subBlock : block.dataBlocks)
        data.insert(data.end(), subBlock.data.begin(), subBlock.data.end());
    data.resize(size + kInputPadding, 0);
    return data;
}

// The transmission row that lands on each image row of an interlaced image.
std::vector<std::uint32_t> InterlacedRowSources(std::size_t rows)
{
    struct Pass {
        std::size_t start;
        std::size_t step;
    };
    constexpr Pass passes[] = { { 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } };
    std::vector<std::uint32_t> sources(rows);
    std::uint32_t source = 0;
    for (const Pass& pass : passes) {
        for (std::size_t row = pass.start; row < rows; row += pass.step)
            sources[row] = source++;
    }
    return sources;
}

// A rectangle of the logical screen, rows counted from the top, already clipped to it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

ScreenRect ClippedRect(const GifImageBlock& block, int width, int height)
{
    ScreenRect rect;
    rect.left = std::min<int>(block.left, width);
    rect.top = std::min<int>(block.top, height);
    rect.right = std::min<int>(block.left + block.width, width);
    rect.bottom = std::min<int>(block.top + block.height, height);
    return rect;
}

std::uint8_t* CanvasRow(GifCanvas& canvas, int rowFromTop)
{
    return canvas.pixels.data() + static_cast<std::size_t>(canvas.height - 1 - rowFromTop) * static_cast<std::size_t>(canvas.width) * 4;
}

void PutPixels(std::uint8_t* out, std::size_t count, engine::Color32 color)
{
    for (std::size_t x = 0; x < count; ++x)
        std::memcpy(out + x * 4, &color, 4);
}

void FillRect(GifCanvas& canvas, const ScreenRect& rect, engine::Color32 color)
{
    for (int row = rect.top; row < rect.bottom; ++row)
        PutPixels(CanvasRow(canvas, row) + static_cast<std::size_t>(rect.left) * 4, static_cast<std::size_t>(rect.right - rect.left), color);
}

// Into `saved`, whose buffer is kept from frame to frame.
void SaveRect(GifCanvas& canvas, const ScreenRect& rect, std::vector<std::uint8_t>& saved)
{
    saved.clear();
    for (int row = rect.top; row < rect.bottom; ++row) {
        const std::uint8_t* pixels = CanvasRow(canvas, row);
        saved.insert(saved.end(), pixels + static_cast<std::size_t>(rect.left) * 4, pixels + static_cast<std::size_t>(rect.right) * 4);
    }
}

void RestoreRect(GifCanvas& canvas, const ScreenRect& rect, const std::vector<std::uint8_t>& saved)
{
    const std::size_t rowBytes = static_cast<std::size_t>(rect.right - rect.left) * 4;
    if (rowBytes == 0)
        return; // nothing saved, and memcpy takes no null pointer even for 0 bytes
    std::size_t at = 0;
    for (int row = rect.top; row < rect.bottom && at + rowBytes <= saved.size(); ++row, at += rowBytes)
        std::memcpy(CanvasRow(canvas, row) + static_cast<std::size_t>(rect.left) * 4, saved.data() + at, rowBytes);
}

// Parse's stages before the blocks and after them, shared with the routine that reads the blocks
// over several engine frames.
ParseResult<GifData> BeginParse(std::span<const std::uint8_t> bytes, std::size_t& position, bool debugLog)
{
    if (debugLog)
        engine::Debug::Log(Text::GifParseStartLog);
    if (bytes.empty())
        return Fail(std::string(Text::GifEmptyDataError));
    auto gifData = GifDecoder::ParseGifHeader(bytes, position);
    if (!gifData)
        engine::Debug::LogError(Text::GifHeaderFailedError);
    return gifData;
}

void EndParse(const GifData& gifData, bool debugLog)
{
    if (!gifData.damage.empty())
        engine::Debug::LogWarning(Concat(Text::GifDamagedWarning, gifData.damage));
    if (debugLog) {
        gifData.DumpToLog();
        engine::Debug::Log(Text::GifParseEndLog);
    }
}

} // namespace

// What one frame leaves on the canvas for the next, and the work in progress on the current one.
// Fresh memory is filled a step at a time (its first touch is the costly part): the first canvas,
// and each frame's copy of the canvas, which its texture then takes over without another copy.
struct GifFrameBuilder::State {
    enum class Phase { Decode, Clear, Prepare, Draw };

    struct Disposed {
        GifDisposal disposal = GifDisposal::Keep;
        ScreenRect rect;
        engine::Color32 clearColor;
        std::vector<std::uint8_t> saved; // the rectangle before the frame, for RestorePrevious
    };

    State(const GifData& data, GifFrameLimit frameLimit, engine::FilterMode filter, engine::TextureWrapMode wrap)
        : gif(data)
        , limit(frameLimit)
        , filterMode(filter)
        , wrapMode(wrap)
    {
    }

    const GifData& gif;
    GifFrameLimit limit;
    engine::FilterMode filterMode;
    engine::TextureWrapMode wrapMode;
    GifAnimation animation;
    std::optional<ParseError> failure;
    bool done = false;
    GifCanvas canvas;
    Disposed previous;

    std::size_t imageIndex = 0;
    Phase phase = Phase::Decode;
    // The image being composed.
    std::optional<GifGraphicControl> control;
    GifPalette palette;
    std::vector<std::uint8_t> compressed;
    std::unique_ptr<LzwDecoder> lzw;
    std::vector<std::uint32_t> rowSources; // interlaced images only
    int rowsLeft = 0;                      // image rows still to draw, drawn from the bottom up
    bool badIndex = false;
    std::vector<std::uint8_t> savedBeforeDrawing;
    std::vector<std::uint8_t> frameCopy; // the frame's pixels for its texture, filled as rows are done

    std::size_t ImageCount() const
    {
        const std::size_t count = gif.imageBlocks.size();
        return limit == GifFrameLimit::FirstFrame ? std::min<std::size_t>(count, 1) : count;
    }

    const GifImageBlock& Block() const { return gif.imageBlocks[imageIndex]; }
    bool LastImage() const { return imageIndex + 1 >= ImageCount(); }
    std::size_t CanvasBytes() const { return static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height) * 4; }
    static constexpr std::size_t kBytesPerStep = GifDecoder::kPixelsPerStep * 4;

    // Ends the decode: with the frames so far when there are any, else as a failure.
    void Stop(std::string reason)
    {
        done = true;
        if (animation.frames.empty()) {
            failure = Fail(std::move(reason));
            return;
        }
        engine::Debug::LogWarning(reason);
        animation.cutShort = std::move(reason);
    }

    void Finish()
    {
        done = true;
        if (!animation.frames.empty()) {
            animation.cutShort = gif.damage;
            return;
        }
        failure = Fail(gif.damage.empty() ? std::string(Text::GifNoFramesError)
                                          : Concat(Text::GifNoFramesError, Text::GifReasonSeparator, gif.damage));
    }

    void StartImage()
    {
        const GifImageBlock& block = Block();
        if (CanvasBytes() * (imageIndex + 1) > GifDecoder::kMaxFramesBytes) {
            Stop(Concat(Text::GifFramesTooLargeError, Number(imageIndex)));
            return;
        }
        if (auto error = CheckImage(block)) {
            Stop(error->message);
            return;
        }
        control = GifDecoder::GetGraphicControl(gif, imageIndex);
        palette = GifDecoder::GetColorTable(gif, block, GifDecoder::GetTransparentIndex(control));
        compressed = CompressedData(block);
        const std::size_t needed = std::size_t { block.width } * block.height;
        lzw = std::make_unique<LzwDecoder>(
            std::span(compressed.data(), compressed.size() - kInputPadding), block.lzwMinimumCodeSize, needed);
        rowSources.clear();
        if (block.interlaceFlag)
            rowSources = InterlacedRowSources(block.height);
    }

    void Decode()
    {
        if (!lzw) {
            StartImage();
            if (done)
                return;
        }
        lzw->Run(lzw->Decoded() + GifDecoder::kPixelsPerStep);
        if (!lzw->Finished())
            return;
        const std::size_t needed = std::size_t { Block().width } * Block().height;
        if (lzw->Decoded() < needed)
            engine::Debug::LogWarning(Concat(Text::GifDataIndexError, Number(lzw->Decoded()), Text::GifDataLengthLabel, Number(needed)));
        compressed = {};
        if (imageIndex == 0) {
            canvas.pixels.reserve(CanvasBytes());
            phase = Phase::Clear;
        } else {
            phase = Phase::Prepare;
        }
    }

    // The first frame starts from a clear screen: transparent when it has a transparent colour.
    void Clear()
    {
        const engine::Color32 color = GifDecoder::GetTransparentIndex(control) >= 0 ? kTransparent : palette.background;
        const std::size_t pixels = std::min(CanvasBytes() - canvas.pixels.size(), kBytesPerStep) / 4;
        const std::size_t at = canvas.pixels.size();
        canvas.pixels.resize(at + pixels * 4);
        PutPixels(canvas.pixels.data() + at, pixels, color);
        if (canvas.pixels.size() == CanvasBytes())
            Prepare();
    }

    // The canvas as the previous frame leaves it.
    void Prepare()
    {
        if (imageIndex > 0 && previous.disposal == GifDisposal::RestoreBackground)
            FillRect(canvas, previous.rect, previous.clearColor);
        else if (imageIndex > 0 && previous.disposal == GifDisposal::RestorePrevious)
            RestoreRect(canvas, previous.rect, previous.saved);
        const ScreenRect rect = ClippedRect(Block(), canvas.width, canvas.height);
        savedBeforeDrawing.clear();
        if (GifDecoder::GetDisposalMethod(control) == GifDisposal::RestorePrevious && !LastImage())
            SaveRect(canvas, rect, savedBeforeDrawing);
        rowsLeft = std::max(0, rect.bottom - rect.top);
        badIndex = false;
        frameCopy.clear();
        if (!LastImage())
            frameCopy.reserve(CanvasBytes());
        phase = Phase::Draw;
    }

    void Draw()
    {
        const GifImageBlock& block = Block();
        const std::size_t width = block.width;
        const std::span<const std::uint8_t> indices = lzw->Indices();
        const std::size_t decoded = indices.size();
        const int rowsPerStep = static_cast<int>(std::max<std::size_t>(1, GifDecoder::kPixelsPerStep / std::max<std::size_t>(width, 1)));
        const int lowestRow = std::max(0, rowsLeft - rowsPerStep);
        // Bottom up, so that the canvas rows done are the first ones of its memory.
        for (int row = rowsLeft - 1; row >= lowestRow; --row) {
            const std::size_t source = rowSources.empty() ? static_cast<std::size_t>(row) : rowSources[static_cast<std::size_t>(row)];
            const std::size_t start = source * width;
            if (start >= decoded)
                continue;
            const std::span<const std::uint8_t> rowIndices(indices.data() + start, std::min(width, decoded - start));
            badIndex |= GifDecoder::DrawImageRow(canvas, block, row, rowIndices, palette);
        }
        rowsLeft = lowestRow;
        if (!LastImage()) {
            // Canvas rows from the bottom up to the lowest image row still to draw are final.
            const std::size_t doneRows = rowsLeft == 0 ? static_cast<std::size_t>(canvas.height)
                                                        : static_cast<std::size_t>(canvas.height - block.top - rowsLeft);
            const std::size_t doneBytes = doneRows * static_cast<std::size_t>(canvas.width) * 4;
            const std::size_t copied = frameCopy.size();
            const std::size_t copy = std::min(doneBytes - std::min(doneBytes, copied), 2 * kBytesPerStep);
            frameCopy.insert(frameCopy.end(), canvas.pixels.begin() + static_cast<std::ptrdiff_t>(copied),
                canvas.pixels.begin() + static_cast<std::ptrdiff_t>(copied + copy));
            if (frameCopy.size() < CanvasBytes())
                return;
        } else if (rowsLeft > 0) {
            return;
        }
        EndImage();
    }

    void EndImage()
    {
        if (badIndex) {
            const auto indices = lzw->Indices();
            const std::size_t largest = indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end());
            engine::Debug::LogError(palette.table
                    ? Concat(Text::GifColorTableCountError, Number(palette.table->size()), Text::GifColorIndexLabel, Number(largest))
                    : Concat(Text::GifNoColorTableError, Number(largest)));
        }
        // The last frame's texture takes the canvas itself.
        std::vector<std::uint8_t> pixels = LastImage() ? std::move(canvas.pixels) : std::move(frameCopy);
        frameCopy = {};
        animation.frames.push_back({ GifDecoder::CreateFrameTexture(canvas.width, canvas.height, std::move(pixels), filterMode, wrapMode),
            GifDecoder::GetDelaySeconds(control) });
        previous.disposal = GifDecoder::GetDisposalMethod(control);
        previous.rect = ClippedRect(Block(), canvas.width, canvas.height);
        // The area a frame gives back is transparent when the frame has a transparent colour.
        previous.clearColor = GifDecoder::GetTransparentIndex(control) >= 0 ? kTransparent : palette.background;
        std::swap(previous.saved, savedBeforeDrawing);
        lzw.reset();
        ++imageIndex;
        phase = Phase::Decode;
        if (imageIndex >= ImageCount())
            Finish();
    }
};

GifFrameBuilder::GifFrameBuilder(
    const GifData& gifData, GifFrameLimit limit, engine::FilterMode filterMode, engine::TextureWrapMode wrapMode)
    : m_state(std::make_unique<State>(gifData, limit, filterMode, wrapMode))
{
    State& state = *m_state;
    state.animation.loopCount = gifData.applicationExtension.LoopCount();
    state.animation.width = gifData.logicalScreenWidth;
    state.animation.height = gifData.logicalScreenHeight;
    state.canvas.width = gifData.logicalScreenWidth;
    state.canvas.height = gifData.logicalScreenHeight;
    const std::size_t width = gifData.logicalScreenWidth;
    const std::size_t height = gifData.logicalScreenHeight;
    constexpr auto maxSide = static_cast<std::size_t>(engine::Texture2D::kMaxSide);
    if (width * height > GifDecoder::kMaxPixels || width > maxSide || height > maxSide) {
        state.done = true;
        state.failure = Fail(Concat(Text::GifScreenTooLargeError, Number(width), Text::GifSizeSeparator, Number(height)));
    } else if (state.ImageCount() == 0) {
        state.Finish();
    }
}

GifFrameBuilder::~GifFrameBuilder() = default;

bool GifFrameBuilder::Done() const { return m_state->done; }

void GifFrameBuilder::Step()
{
    State& state = *m_state;
    if (state.done)
        return;
    switch (state.phase) {
    case State::Phase::Decode: state.Decode(); break;
    case State::Phase::Clear: state.Clear(); break;
    case State::Phase::Prepare: state.Prepare(); break;
    case State::Phase::Draw: state.Draw(); break;
    }
}

ParseResult<GifAnimation> GifFrameBuilder::TakeResult()
{
    if (m_state->failure)
        return *m_state->failure;
    return std::move(m_state->animation);
}

ParseResult<GifData> GifDecoder::Parse(std::span<const std::uint8_t> bytes, bool debugLog)
{
    std::size_t position = 0;
    auto gifData = BeginParse(bytes, position, debugLog);
    if (gifData) {
        (void)ParseGifBlocks(bytes, position, *gifData);
        EndParse(*gifData, debugLog);
    }
    return gifData;
}

ParseResult<GifData> GifDecoder::ParseGifHeader(std::span<const std::uint8_t> bytes, std::size_t& position)
{
    if (bytes.size() - std::min(position, bytes.size()) < 13)
        return Fail(std::string(Text::GifHeaderTooShortError));
    ByteReader reader(bytes, position);
    GifData gifData;
    reader.Copy(gifData.signature);
    if (gifData.signature != std::array<std::uint8_t, 3> { 'G', 'I', 'F' })
        return Fail(std::string(Text::GifSignatureError));
    reader.Copy(gifData.version);
    const auto& version = gifData.version;
    if (version[0] != '8' || (version[1] != '7' && version[1] != '9') || version[2] != 'a')
        return Fail(std::string(Text::GifVersionError));
    gifData.logicalScreenWidth = reader.U16();
    gifData.logicalScreenHeight = reader.U16();
    const std::uint8_t packed = reader.Byte();
    gifData.globalColorTableFlag = (packed & 0x80) != 0;
    gifData.colorResolution = ((packed >> 4) & 0x07) + 1;
    gifData.sortFlag = (packed & 0x08) != 0;
    gifData.sizeOfGlobalColorTable = TableSize(packed);
    gifData.backgroundColorIndex = reader.Byte();
    gifData.pixelAspectRatio = reader.Byte();
    if (gifData.globalColorTableFlag) {
        gifData.globalColorTable = ReadColorTable(reader, gifData.sizeOfGlobalColorTable);
        if (!reader.ok())
            return Fail(std::string(Text::GifColorTableCutError));
    }
    return gifData;
}

// Damage ends the blocks as a trailer would, as browsers read such files: data that ends
// early, or a byte that starts no block (a stray zero between blocks).
bool GifDecoder::ParseGifBlocks(
    std::span<const std::uint8_t> bytes, std::size_t& position, GifData& gifData, std::size_t byteBudget)
{
    ByteReader reader(bytes, position);
    const std::size_t first = position;
    for (;;) {
        if (position - first >= byteBudget)
            return false;
        if (reader.AtEnd()) {
            gifData.damage = Concat(Text::GifNoTrailerError, Number(position));
            return true;
        }
        const std::size_t start = position;
        const auto blockType = static_cast<GifBlockType>(reader.Peek(0));
        if (blockType == GifBlockType::Image) {
            ReadImageBlock(reader, gifData);
        } else if (blockType == GifBlockType::Extension) {
            switch (static_cast<GifExtensionLabel>(reader.Peek(1))) {
            case GifExtensionLabel::PlainText: ReadPlainTextExtension(reader, gifData); break;
            case GifExtensionLabel::GraphicControl: ReadGraphicControl(reader, gifData); break;
            case GifExtensionLabel::Comment: ReadCommentExtension(reader, gifData); break;
            case GifExtensionLabel::Application: ReadApplicationExtension(reader, gifData); break;
            default: SkipExtension(reader); break;
            }
        } else if (blockType == GifBlockType::Trailer) {
            gifData.trailer = reader.Byte();
            return true;
        } else {
            gifData.damage = Concat(Text::GifUnknownBlockError, Number(start));
            return true;
        }
        if (!reader.ok()) {
            gifData.damage = reader.EndsEarlyMessage();
            return true;
        }
    }
}

ParseResult<std::vector<std::uint8_t>> GifDecoder::GetDecodedData(const GifImageBlock& imageBlock)
{
    if (auto error = CheckImage(imageBlock))
        return *error;
    const std::vector<std::uint8_t> compressed = CompressedData(imageBlock);
    const std::size_t needed = std::size_t { imageBlock.width } * imageBlock.height;
    LzwDecoder lzw(std::span(compressed.data(), compressed.size() - kInputPadding), imageBlock.lzwMinimumCodeSize, needed);
    lzw.Run(needed);
    std::vector<std::uint8_t> indices = std::move(lzw).TakeIndices();
    if (imageBlock.interlaceFlag)
        return Deinterlace(indices, imageBlock.width);
    return indices;
}

ParseResult<std::vector<std::uint8_t>> GifDecoder::DecodeLzw(
    std::span<const std::uint8_t> compressed, int minimumCodeSize, std::size_t neededSize)
{
    if (auto error = CheckMinimumCodeSize(minimumCodeSize))
        return *error;
    std::vector<std::uint8_t> padded(compressed.begin(), compressed.end());
    padded.resize(compressed.size() + kInputPadding, 0);
    LzwDecoder lzw(std::span(padded.data(), compressed.size()), minimumCodeSize, neededSize);
    lzw.Run(neededSize);
    return std::move(lzw).TakeIndices();
}

std::vector<std::uint8_t> GifDecoder::Deinterlace(std::span<const std::uint8_t> indices, int width)
{
    std::vector<std::uint8_t> result(indices.begin(), indices.end());
    if (width <= 0)
        return result;
    const std::size_t rowLength = static_cast<std::size_t>(width);
    const std::vector<std::uint32_t> sources = InterlacedRowSources(indices.size() / rowLength);
    for (std::size_t row = 0; row < sources.size(); ++row)
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(sources[row] * rowLength), rowLength,
            result.begin() + static_cast<std::ptrdiff_t>(row * rowLength));
    return result;
}

// Image i takes the i-th control of the file, whichever image the control stood before.
std::optional<GifGraphicControl> GifDecoder::GetGraphicControl(const GifData& gifData, std::size_t imageIndex)
{
    if (imageIndex >= gifData.graphicControls.size())
        return std::nullopt;
    return gifData.graphicControls[imageIndex];
}

int GifDecoder::GetTransparentIndex(const std::optional<GifGraphicControl>& control)
{
    if (!control || !control->transparentColorFlag)
        return -1;
    return control->transparentColorIndex;
}

float GifDecoder::GetDelaySeconds(const std::optional<GifGraphicControl>& control)
{
    if (!control)
        return 1.0f / 60.0f;
    const float seconds = control->delayTime / 100.0f;
    return seconds > 0.0f ? seconds : 0.1f;
}

GifDisposal GifDecoder::GetDisposalMethod(const std::optional<GifGraphicControl>& control)
{
    return control ? static_cast<GifDisposal>(control->disposalMethod) : GifDisposal::RestoreBackground;
}

// The background index points into the global table; without one (or beyond it), into the
// image's own table; beyond that too, the background is opaque black.
GifPalette GifDecoder::GetColorTable(const GifData& gifData, const GifImageBlock& imageBlock, int transparentIndex)
{
    GifPalette palette;
    if (!imageBlock.localColorTable.empty())
        palette.table = &imageBlock.localColorTable;
    else if (!gifData.globalColorTable.empty())
        palette.table = &gifData.globalColorTable;
    palette.background = { 0, 0, 0, 255 };
    if (!palette.table)
        return palette;
    const auto& table = *palette.table;
    for (std::size_t i = 0; i < table.size() && i < palette.colors.size(); ++i) {
        const bool transparent = transparentIndex >= 0 && static_cast<std::size_t>(transparentIndex) == i;
        palette.colors[i] = { table[i][0], table[i][1], table[i][2], static_cast<std::uint8_t>(transparent ? 0 : 255) };
    }
    const std::size_t backgroundIndex = gifData.backgroundColorIndex;
    const std::vector<GifColor>* backgroundTable = backgroundIndex < gifData.globalColorTable.size() ? &gifData.globalColorTable
        : backgroundIndex < table.size()                                                          ? &table
                                                                                                  : nullptr;
    if (backgroundTable) {
        const GifColor& color = (*backgroundTable)[backgroundIndex];
        // Alpha 0 when the transparent index is the background index.
        const bool transparent = transparentIndex >= 0 && static_cast<std::size_t>(transparentIndex) == backgroundIndex;
        palette.background = { color[0], color[1], color[2], static_cast<std::uint8_t>(transparent ? 0 : 255) };
    }
    return palette;
}

bool GifDecoder::DrawImageRow(GifCanvas& canvas, const GifImageBlock& imageBlock, int imageRow,
    std::span<const std::uint8_t> rowIndices, const GifPalette& palette)
{
    const int row = imageBlock.top + imageRow;
    if (imageRow < 0 || row >= canvas.height || imageBlock.left >= canvas.width)
        return false;
    // An image reaching past the right edge shows the columns on the screen; the rest of each
    // row's indices are passed over.
    const std::size_t visible = std::min<std::size_t>(
        rowIndices.size(), static_cast<std::size_t>(std::min<int>(imageBlock.width, canvas.width - imageBlock.left)));
    std::uint8_t* out = CanvasRow(canvas, row) + static_cast<std::size_t>(imageBlock.left) * 4;
    const std::uint8_t* in = rowIndices.data();
    const engine::Color32* colors = palette.colors.data();
    std::uint8_t largest = 0;
    for (std::size_t x = 0; x < visible; ++x) {
        const std::uint8_t index = in[x];
        largest = std::max(largest, index);
        const engine::Color32 color = colors[index];
        // Transparent pixels and indices beyond the table keep what the canvas holds.
        if (color.a != 0)
            std::memcpy(out + x * 4, &color, 4);
    }
    const std::size_t tableSize = palette.table ? palette.table->size() : 0;
    return visible > 0 && largest >= tableSize;
}

std::shared_ptr<engine::Texture2D> GifDecoder::CreateFrameTexture(int width, int height, std::vector<std::uint8_t>&& rgba,
    engine::FilterMode filterMode, engine::TextureWrapMode wrapMode)
{
    auto texture = std::make_shared<engine::Texture2D>(0, 0, engine::TextureFormat::ARGB32);
    texture->SetFilterMode(filterMode);
    texture->SetWrapMode(wrapMode);
    (void)texture->Reinitialize(width, height, std::move(rgba));
    texture->Apply();
    return texture;
}

engine::Routine GifDecoder::BuildGifFramesRoutine(
    GifData gifData, DecodeDone done, engine::FilterMode filterMode, engine::TextureWrapMode wrapMode, GifFrameLimit limit)
{
    std::optional<ParseResult<GifAnimation>> result;
    // An error inside a step (out of memory) still ends in a callback.
    try {
        GifFrameBuilder builder(gifData, limit, filterMode, wrapMode);
        while (!builder.Done()) {
            builder.Step();
            co_await engine::NextFrame {};
        }
        result.emplace(builder.TakeResult());
    } catch (const std::exception& error) {
        result.emplace(Fail(Concat(Text::GifRoutineError, std::string_view(error.what()))));
    }
    if (done)
        done(std::move(*result));
}

engine::Routine GifDecoder::DecodeGifRoutine(std::vector<std::uint8_t> bytes, DecodeDone done,
    engine::FilterMode filterMode, engine::TextureWrapMode wrapMode, bool debugLog, GifFrameLimit limit)
{
    return DecodeGifRoutine(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), std::move(done), filterMode,
        wrapMode, debugLog, limit);
}

engine::Routine GifDecoder::DecodeGifRoutine(std::shared_ptr<const std::vector<std::uint8_t>> sharedBytes, DecodeDone done,
    engine::FilterMode filterMode, engine::TextureWrapMode wrapMode, bool debugLog, GifFrameLimit limit)
{
    std::optional<ParseResult<GifAnimation>> result;
    std::optional<GifData> gifData;
    // The stages of Parse, with the blocks read a slice per engine frame.
    try {
        const std::span<const std::uint8_t> bytes = sharedBytes ? std::span(*sharedBytes) : std::span<const std::uint8_t> {};
        std::size_t position = 0;
        auto header = BeginParse(bytes, position, debugLog);
        if (header) {
            gifData.emplace(std::move(header).Value());
            auto enough = [&] { return limit == GifFrameLimit::FirstFrame && !gifData->imageBlocks.empty(); };
            while (!ParseGifBlocks(bytes, position, *gifData, kParseBytesPerStep) && !enough())
                co_await engine::NextFrame {};
            EndParse(*gifData, debugLog);
        } else {
            result.emplace(ParseError { header.Error() });
        }
    } catch (const std::exception& error) {
        gifData.reset();
        result.emplace(Fail(Concat(Text::GifRoutineError, std::string_view(error.what()))));
    }
    sharedBytes.reset();
    if (gifData) {
        co_await BuildGifFramesRoutine(
            std::move(*gifData), [&result](ParseResult<GifAnimation> frames) { result.emplace(std::move(frames)); },
            filterMode, wrapMode, limit);
    }
    if (!result)
        result.emplace(Fail(std::string(Text::GifNoFramesError)));
    if (!*result)
        engine::Debug::LogError(Text::GifDecodeFailedError);
    if (done)
        done(std::move(*result));
}

} // namespace foundation
