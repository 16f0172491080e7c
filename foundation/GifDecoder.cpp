/*
 * Turns the bytes of a GIF into one texture and one delay per image. Parse fills a GifData record
 * through ByteReader; DecodeGifRoutine then moves the record into BuildGifFramesRoutine. For each
 * image that routine unpacks the LZW indices, picks palette and timing, prepares a canvas, draws
 * the rows and makes a texture. Images must be built in file order, because a canvas may start
 * from an earlier frame's texture. The build pauses for a frame between these steps, and its
 * result is handed over only when all images are done.
 */
#include "foundation/GifDecoder.h"

#include "engine/core/Log.h"
#include "foundation/TextConstantsImages.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace foundation {

namespace {

namespace Text = TextConstants;

// LZW codes never exceed 12 bits, so the table holds at most 4,096 entries.
constexpr int kMaxLzwCodes = 4096;

// Each part must be something std::string can append, so numbers go through Number first.
template<typename... Parts>
std::string Concat(const Parts&... parts)
{
    std::string text;
    (text.append(parts), ...);
    return text;
}

std::string Number(std::size_t value) { return std::to_string(value); }

// Reads the file's bytes at a shared position. A read past the end fails the reader for good
// (later reads return 0 and consume nothing), so a block reader checks ok() once at its end.
class ByteReader {
public:
    // The position belongs to the caller, which is how the block reader carries on where the
    // header reader stopped.
    ByteReader(std::span<const std::uint8_t> bytes, std::size_t& position)
        : m_bytes(bytes)
        , m_position(position)
    {
    }

    bool ok() const { return !m_failed; }
    std::string EndsEarlyMessage() const
    {
        return Concat(Text::GifDataEndsEarlyError, Number(m_neededEnd), Text::GifDataEndsAtLabel, Number(m_bytes.size()));
    }

    // Leaves the position alone, but a look past the end still fails the reader; this is how a
    // file without a trailer is noticed.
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
        // Low byte first: the bytes 0x2C, 0x01 give 0x012C, which is 300.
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
    template<std::size_t N>
    void Copy(std::array<std::uint8_t, N>& out)
    {
        // When the data runs out, the array keeps its former contents.
        auto taken = Take(N);
        if (ok())
            std::copy(taken.begin(), taken.end(), out.begin());
    }

private:
    bool Need(std::size_t count)
    {
        if (m_failed)
            return false;
        // Compared with what remains, so that adding count to the position cannot overflow. The
        // subtraction needs a position within the data, which holds if the starting one does,
        // because the position moves only after a successful Need.
        if (count > m_bytes.size() - m_position) {
            m_failed = true;
            // Set by the first failing read only, since later calls return above; the message
            // therefore names the end which that read needed.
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
    // Three bytes per colour. A table that is cut short gives an empty vector, not a partly filled
    // one.
    auto bytes = reader.Take(static_cast<std::size_t>(size) * 3);
    std::vector<GifColor> table;
    if (!reader.ok())
        return table;
    table.resize(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = { bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2] };
    return table;
}

// Sub-blocks up to the 0 terminator, appended to `blocks`.
void ReadSubBlocks(ByteReader& reader, std::vector<GifDataSubBlock>& blocks)
{
    // Each round uses up at least the size byte or returns, so the loop ends with the data at the
    // latest. A sub-block that is cut short is not appended.
    for (;;) {
        const std::uint8_t size = reader.Byte();
        if (!reader.ok() || size == 0)
            return;
        auto data = reader.Take(size);
        if (!reader.ok())
            return;
        blocks.push_back({ size, std::vector<std::uint8_t>(data.begin(), data.end()) });
    }
}

// The fields are read without a check in between: after a failed read the rest come back as 0, and
// the test at the end drops the block. The image list therefore holds complete blocks only.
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
    // Computed even when no table follows; the flag decides whether one is read. A packed byte of
    // 0x87 has the flag set and stands for 256 colours, which is 768 bytes.
    block.sizeOfLocalColorTable = TableSize(packed);
    if (block.localColorTableFlag)
        block.localColorTable = ReadColorTable(reader, block.sizeOfLocalColorTable);
    block.lzwMinimumCodeSize = reader.Byte();
    ReadSubBlocks(reader, block.dataBlocks);
    if (reader.ok())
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
    // Methods above 3 are stored as 0, so later code meets only 0 to 3. A packed byte of 0x09
    // gives method 2 with the transparency flag set.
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
// identifier and code and appends its sub-blocks after the earlier ones.
void ReadApplicationExtension(ByteReader& reader, GifData& gifData)
{
    // Filled in place without a check at the end: if the data is cut here, ParseGifBlocks fails
    // the whole file.
    auto& extension = gifData.applicationExtension;
    extension.introducer = reader.Byte();
    extension.label = reader.Byte();
    extension.blockSize = reader.Byte();
    reader.Copy(extension.applicationIdentifier);
    reader.Copy(extension.authenticationCode);
    ReadSubBlocks(reader, extension.dataBlocks);
}

// LZW decoding with a prefix table: entry c is (prefix[c], suffix[c]) and sequences are written
// straight into the output, last element first. Codes at and above kMaxLzwCodes never come from
// the data; they hold a copy of the previous sequence that must outlive a full-table reset.
class LzwDecoder {
public:
    // A minimum code size of 8 gives clear code 256, end code 257 and 258 as the first free entry,
    // read with 9-bit codes. The size must lie between 0 and 11, which DecodeLzw checks, or the
    // starting rows would not fit the tables.
    LzwDecoder(std::span<const std::uint8_t> data, int minimumCodeSize, std::size_t neededSize)
        : m_data(data)
        , m_bitCount(static_cast<std::uint64_t>(data.size()) * 8)
        , m_minimumCodeSize(minimumCodeSize)
        , m_clearCode(1u << minimumCodeSize)
        , m_endCode(m_clearCode + 1)
        , m_initialCount(m_clearCode + 2)
        , m_prefix(kMaxLzwCodes)
        , m_suffix(kMaxLzwCodes)
        , m_first(kMaxLzwCodes)
        , m_length(kMaxLzwCodes)
        , m_output(neededSize, 0)
    {
        // The clear and end codes get rows too, but Run handles both before it looks anything up.
        // New entries start after these rows, so a reset need not write them again.
        for (std::uint32_t code = 0; code < m_initialCount; ++code) {
            m_suffix[code] = static_cast<std::uint8_t>(code);
            m_first[code] = static_cast<std::uint8_t>(code);
            m_length[code] = 1;
        }
        SetUpTable();
    }

    std::vector<std::uint8_t> Run()
    {
        // Write needs at least one free place in the output, so an image without pixels must stop
        // here.
        if (m_output.empty())
            return std::move(m_output);
        std::uint64_t bitPosition = 0;
        bool resetPending = false;
        // The output was filled with zeros beforehand, so data that ends early leaves the
        // remaining pixels at index 0.
        while (bitPosition < m_bitCount) {
            // Done just before the next code is read, so that this code already has the starting
            // width.
            if (resetPending) {
                SetUpTable();
                resetPending = false;
            }
            const std::uint32_t code = ReadCode(bitPosition, m_codeSize);
            if (code == m_clearCode) {
                bitPosition += static_cast<std::uint64_t>(m_codeSize);
                // The first code after a clear has nothing to extend, so it is written without
                // adding an entry.
                m_hasPrevious = false;
                resetPending = true;
                continue;
            }
            // Normally Write fills the output first and ends the loop, so an end code met here
            // means that there were too few pixels.
            if (code == m_endCode) {
                Warn(Text::GifLzwEarlyEndWarning, bitPosition, code);
                break;
            }
            std::uint32_t entry = code;
            if (code < m_count) {
                // The new entry is the previous sequence plus the first element of this one. With
                // minimum code size 2 the first free code is 6: code 1 followed by code 2 makes
                // entry 6 the sequence 1, 2.
                if (m_hasPrevious)
                    AddEntry(m_previous, m_first[code]);
            } else if (m_hasPrevious && m_count < static_cast<std::uint32_t>(kMaxLzwCodes)) {
                // Any code beyond the table repeats the previous sequence plus its own first element.
                AddEntry(m_previous, m_first[m_previous]);
                // The entry just added is the one to write. With minimum code size 2, code 1
                // followed by the still unknown code 6 makes entry 6 the sequence 1, 1, and the
                // output is 1, 1, 1.
                entry = m_count - 1;
            } else {
                // The table is never full here (see the size check below); only a missing
                // previous sequence gets this far.
                if (!m_badCodeLogged)
                    Warn(Text::GifLzwBadCodeWarning, bitPosition, code);
                // The code is skipped and decoding goes on; one warning per image is enough.
                m_badCodeLogged = true;
                bitPosition += static_cast<std::uint64_t>(m_codeSize);
                continue;
            }
            if (Write(entry))
                break;
            bitPosition += static_cast<std::uint64_t>(m_codeSize);
            m_previous = entry;
            m_hasPrevious = true;
            // Once the table has 2^width entries, the next code may need another bit: 9-bit codes
            // become 10-bit ones when the count reaches 512. The width stops at 12, and widths of
            // 1 and 2 never grow.
            if (m_codeSize >= 3 && m_codeSize < 12 && m_count >= (1u << m_codeSize)) {
                ++m_codeSize;
            } else if (m_codeSize == 12 && m_count >= static_cast<std::uint32_t>(kMaxLzwCodes)) {
                // A full table starts over at once unless the encoder clears it next: an encoder
                // that keeps the full table (a deferred clear) does not decode here.
                if (ReadCode(bitPosition, 12) != m_clearCode)
                    resetPending = true;
            }
        }
        return std::move(m_output);
    }

private:
    // Loads four bytes, low byte first, and shifts away the bits already used. At most 7 bits are
    // shifted out and 12 are wanted, so 32 bits are enough. At bit position 9 the word starts at
    // byte 1 and is shifted by one.
    std::uint32_t ReadCode(std::uint64_t bitPosition, int size) const
    {
        const std::size_t byte = static_cast<std::size_t>(bitPosition >> 3);
        std::uint32_t word = 0;
        if (byte + 4 <= m_data.size()) {
            const std::uint8_t* p = m_data.data() + byte;
            word = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        } else {
            // Near the end the bytes that do not exist count as zeros, so a code may hang over the
            // end of the data.
            for (std::size_t k = 0; k < 4 && byte + k < m_data.size(); ++k)
                word |= static_cast<std::uint32_t>(m_data[byte + k]) << (8 * k);
        }
        return (word >> (bitPosition & 7)) & ((1u << size) - 1);
    }

    // The table back at its start. The previous sequence survives a reset that no clear code
    // asked for, so a previous entry above the literals is copied out of the table's way first.
    void SetUpTable()
    {
        // Literals keep their rows through a reset, so only a longer sequence has to be moved.
        if (m_hasPrevious && m_previous >= m_initialCount)
            m_previous = Detach(m_previous);
        // Lowering the count is enough to forget the old entries; their rows are overwritten as
        // new ones are added.
        m_count = m_initialCount;
        m_codeSize = m_minimumCodeSize + 1;
    }

    // Copies a sequence into rows from 4096 upwards, which no 12-bit code can name, and returns
    // its new last row. For the sequence 5, 7, 9 the tail is 9, 7: row 4096 gets 7 with prefix 5,
    // row 4097 gets 9 with prefix 4096, and 4097 is returned.
    std::uint32_t Detach(std::uint32_t code)
    {
        std::vector<std::uint8_t> tail; // the sequence after its first element, backwards
        // The chain is read out completely before any row is written, because it may run through
        // rows of an earlier detach, and those start at the same base.
        while (m_length[code] > 1) {
            tail.push_back(m_suffix[code]);
            code = m_prefix[code];
        }
        // The first element is a literal, whose row survives the reset, so it is referred to and
        // not copied.
        const std::uint32_t root = code;
        const std::size_t base = kMaxLzwCodes;
        m_prefix.resize(base + tail.size());
        m_suffix.resize(base + tail.size());
        m_first.resize(base + tail.size());
        m_length.resize(base + tail.size());
        std::uint32_t previous = root;
        for (std::size_t k = 0; k < tail.size(); ++k) {
            const std::size_t index = base + k;
            m_prefix[index] = previous;
            m_suffix[index] = tail[tail.size() - 1 - k];
            m_first[index] = m_first[root];
            // The literal root has length 1, so the first copied row has length 2.
            m_length[index] = static_cast<std::uint32_t>(k + 2);
            previous = static_cast<std::uint32_t>(index);
        }
        return previous;
    }

    void AddEntry(std::uint32_t prefix, std::uint8_t suffix)
    {
        if (m_count >= static_cast<std::uint32_t>(kMaxLzwCodes))
            return; // only with code sizes below 3, whose codes cannot address the new entries
        m_prefix[m_count] = prefix;
        m_suffix[m_count] = suffix;
        // Carried along from entry to entry, so Run gets the first element of a sequence without
        // walking its chain.
        m_first[m_count] = m_first[prefix];
        m_length[m_count] = m_length[prefix] + 1;
        ++m_count;
    }

    // Appends the sequence of `code`, cut at the needed size; true once the output is full.
    bool Write(std::uint32_t code)
    {
        // A chain starts at the last element, so cutting the end of a sequence means skipping the
        // first links. With length 5 and room for 3, two links are skipped and the first three
        // elements are written.
        const std::size_t length = m_length[code];
        const std::size_t room = m_output.size() - m_outputIndex;
        std::size_t skip = length > room ? length - room : 0;
        const std::size_t written = length - skip;
        for (; skip > 0; --skip)
            code = m_prefix[code];
        // Starts behind the last place to be written and moves backwards, since the chain yields
        // the elements in reverse.
        std::uint8_t* out = m_output.data() + m_outputIndex + written;
        for (std::size_t k = written; k > 1; --k) {
            *--out = m_suffix[code];
            code = m_prefix[code];
        }
        *--out = m_suffix[code];
        m_outputIndex += written;
        // Exact equality is enough, because the cut above keeps the index from passing the size.
        return m_outputIndex == m_output.size();
    }

    void Warn(std::string_view what, std::uint64_t bitPosition, std::uint32_t code) const
    {
        engine::Debug::LogWarning(Concat(what, Number(bitPosition), Text::GifLzwCodeSizeLabel, Number(m_codeSize),
            Text::GifLzwCodeLabel, Number(code), Text::GifLzwTableCountLabel, Number(m_count)));
    }

    std::span<const std::uint8_t> m_data;
    std::uint64_t m_bitCount;
    int m_minimumCodeSize;
    // The end code and the initial count are computed from this one in the constructor, and
    // members are initialised in the order of declaration, so it must stay ahead of them.
    std::uint32_t m_clearCode;
    std::uint32_t m_endCode;
    std::uint32_t m_initialCount;
    std::uint32_t m_count = 0;
    int m_codeSize = 0;
    std::uint32_t m_previous = 0;
    bool m_hasPrevious = false;
    bool m_badCodeLogged = false;
    std::vector<std::uint32_t> m_prefix;
    std::vector<std::uint8_t> m_suffix;
    std::vector<std::uint8_t> m_first;
    std::vector<std::uint32_t> m_length;
    std::vector<std::uint8_t> m_output;
    std::size_t m_outputIndex = 0;
};

// Takes an earlier picture back from its texture. When the texture is missing or its data has
// another size, the canvas stays unfilled, and DrawImageRow then paints the background itself.
void CopyFrame(GifCanvas& canvas, const GifFrame& frame)
{
    static_assert(sizeof(engine::Color32) == 4);
    if (!frame.texture)
        return;
    auto raw = frame.texture->GetRawTextureData();
    // A canvas without pixels has no buffer, and memcpy takes no null pointer even for 0 bytes.
    if (raw.empty() || raw.size() != canvas.pixels.size() * 4)
        return;
    // Copied as raw bytes, which relies on the texture and Color32 sharing one layout of four
    // bytes per pixel.
    std::memcpy(canvas.pixels.data(), raw.data(), raw.size());
    canvas.filled = true;
}

bool CheckSize(std::size_t width, std::size_t height, std::size_t maxSide = 65535)
{
    // The sides are tested first, which bounds the product: with the default limit it is at most
    // 65535 times 65535, which still fits 32 bits.
    if (width <= maxSide && height <= maxSide && width * height <= GifDecoder::kMaxPixels)
        return true;
    engine::Debug::LogError(Concat(Text::GifImageTooLargeError, Number(width), Text::GifSizeSeparator, Number(height)));
    return false;
}

} // namespace

bool GifDecoder::Parse(std::span<const std::uint8_t> bytes, GifData& gifData, bool debugLog)
{
    if (debugLog)
        engine::Debug::Log(Text::GifParseStartLog);
    // Reset before anything can fail, so nothing from an earlier file remains in the record.
    gifData = GifData {};
    if (bytes.empty()) {
        engine::Debug::LogError(Text::GifEmptyDataError);
        return false;
    }
    // Handed by reference through both steps: the header leaves it at the first block.
    std::size_t position = 0;
    if (!ParseGifHeader(bytes, position, gifData)) {
        engine::Debug::LogError(Text::GifHeaderFailedError);
        return false;
    }
    if (!ParseGifBlocks(bytes, position, gifData)) {
        engine::Debug::LogError(Text::GifBlocksFailedError);
        return false;
    }
    if (debugLog) {
        gifData.DumpToLog();
        engine::Debug::Log(Text::GifParseEndLog);
    }
    return true;
}

bool GifDecoder::ParseGifHeader(std::span<const std::uint8_t> bytes, std::size_t& position, GifData& gifData)
{
    ByteReader reader(bytes, position);
    // Signature, version and screen fields take 3 + 3 + 7 bytes. After this test only the colour
    // table can run short, which is why the reader is not checked before it.
    if (bytes.size() - std::min(position, bytes.size()) < 13) {
        engine::Debug::LogError(Text::GifHeaderTooShortError);
        return false;
    }
    reader.Copy(gifData.signature);
    if (gifData.signature != std::array<std::uint8_t, 3> { 'G', 'I', 'F' }) {
        engine::Debug::LogError(Text::GifSignatureError);
        return false;
    }
    reader.Copy(gifData.version);
    const auto& version = gifData.version;
    // Accepts "87a" and "89a".
    if (version[0] != '8' || (version[1] != '7' && version[1] != '9') || version[2] != 'a') {
        engine::Debug::LogError(Text::GifVersionError);
        return false;
    }
    gifData.logicalScreenWidth = reader.U16();
    gifData.logicalScreenHeight = reader.U16();
    const std::uint8_t packed = reader.Byte();
    gifData.globalColorTableFlag = (packed & 0x80) != 0;
    // A packed byte of 0xF7 means a table is present, a colour resolution of 8, no sorting and 256
    // table entries.
    gifData.colorResolution = ((packed >> 4) & 0x07) + 1;
    gifData.sortFlag = (packed & 0x08) != 0;
    gifData.sizeOfGlobalColorTable = TableSize(packed);
    gifData.backgroundColorIndex = reader.Byte();
    gifData.pixelAspectRatio = reader.Byte();
    if (gifData.globalColorTableFlag) {
        gifData.globalColorTable = ReadColorTable(reader, gifData.sizeOfGlobalColorTable);
        if (!reader.ok()) {
            engine::Debug::LogError(Text::GifColorTableCutError);
            return false;
        }
    }
    return true;
}

bool GifDecoder::ParseGifBlocks(std::span<const std::uint8_t> bytes, std::size_t& position, GifData& gifData)
{
    ByteReader reader(bytes, position);
    for (;;) {
        // Remembered so that a round which consumes nothing can be told apart from progress.
        const std::size_t start = position;
        // Only looked at, because each block reader reads and stores the introducer itself.
        const std::uint8_t blockType = reader.Peek(0);
        if (blockType == 0x2C) {
            ReadImageBlock(reader, gifData);
        } else if (blockType == 0x21) {
            switch (reader.Peek(1)) {
            case 0x01: ReadPlainTextExtension(reader, gifData); break;
            case 0xF9: ReadGraphicControl(reader, gifData); break;
            case 0xFE: ReadCommentExtension(reader, gifData); break;
            case 0xFF: ReadApplicationExtension(reader, gifData); break;
            // An unknown label consumes nothing, so the stall test below ends the parse.
            default: break;
            }
        } else if (blockType == 0x3B) {
            // Parsing stops at the trailer; bytes after it are ignored.
            gifData.trailer = reader.Byte();
            return true;
        }
        // Tested before the stall, because a failed Peek leaves the position unmoved too and is
        // reported as data that ends early.
        if (!reader.ok()) {
            engine::Debug::LogError(reader.EndsEarlyMessage());
            return false;
        }
        if (position == start) {
            engine::Debug::LogError(Concat(Text::GifBlockStallError, Number(position)));
            return false;
        }
    }
}

std::optional<std::vector<std::uint8_t>> GifDecoder::GetDecodedData(const GifImageBlock& imageBlock)
{
    if (!CheckSize(imageBlock.width, imageBlock.height))
        return std::nullopt;
    std::size_t compressedSize = 0;
    for (const auto& block : imageBlock.dataBlocks)
        compressedSize += block.data.size();
    // Codes run across the borders of sub-blocks, so the pieces are joined before decoding.
    std::vector<std::uint8_t> compressed;
    compressed.reserve(compressedSize);
    for (const auto& block : imageBlock.dataBlocks)
        compressed.insert(compressed.end(), block.data.begin(), block.data.end());
    // The result has exactly width times height indices, even when the data ends early, so
    // Deinterlace receives whole rows.
    auto indices = DecodeLzw(compressed, imageBlock.lzwMinimumCodeSize,
        static_cast<std::size_t>(imageBlock.width) * imageBlock.height);
    if (indices && imageBlock.interlaceFlag)
        return Deinterlace(*indices, imageBlock.width);
    return indices;
}

std::optional<std::vector<std::uint8_t>> GifDecoder::DecodeLzw(
    std::span<const std::uint8_t> compressed, int minimumCodeSize, std::size_t neededSize)
{
    // Up to 11 the starting table (2^size + 2 entries) fits the 4,096 codes of 12 bits.
    if (minimumCodeSize < 0 || minimumCodeSize > 11) {
        engine::Debug::LogError(Concat(Text::GifLzwMinimumCodeSizeError, std::to_string(minimumCodeSize)));
        return std::nullopt;
    }
    return LzwDecoder(compressed, minimumCodeSize, neededSize).Run();
}

std::vector<std::uint8_t> GifDecoder::Deinterlace(std::span<const std::uint8_t> indices, int width)
{
    std::vector<std::uint8_t> result(indices.begin(), indices.end());
    // Without a width there is no row length to divide by.
    if (width <= 0)
        return result;
    const std::size_t rowLength = static_cast<std::size_t>(width);
    const std::size_t rows = indices.size() / rowLength;
    struct Pass {
        std::size_t start;
        std::size_t step;
    };
    // The stored rows come in four passes. With ten rows they belong at 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9.
    constexpr Pass passes[] = { { 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } };
    // Counts on through all passes. Together they visit every row once, so it stays below the
    // number of rows.
    std::size_t source = 0;
    for (const Pass& pass : passes) {
        for (std::size_t row = pass.start; row < rows; row += pass.step, ++source)
            std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(source * rowLength), rowLength,
                result.begin() + static_cast<std::ptrdiff_t>(row * rowLength));
    }
    return result;
}

// Image i takes the i-th control of the file, whichever image the control stood before.
std::optional<GifGraphicControl> GifDecoder::GetGraphicControl(const GifData& gifData, std::size_t imageIndex)
{
    // Fewer controls than images is allowed; the three getters below then supply their defaults.
    if (imageIndex >= gifData.graphicControls.size())
        return std::nullopt;
    return gifData.graphicControls[imageIndex];
}

int GifDecoder::GetTransparentIndex(const std::optional<GifGraphicControl>& control)
{
    // -1 matches no palette entry, so every colour stays opaque.
    if (!control || !control->transparentColorFlag)
        return -1;
    return control->transparentColorIndex;
}

float GifDecoder::GetDelaySeconds(const std::optional<GifGraphicControl>& control)
{
    // An image without a control is shown for a sixtieth of a second. With one the delay is in
    // hundredths: 5 gives 0.05 seconds, and 0 is replaced by 0.1 seconds.
    if (!control)
        return 1.0f / 60.0f;
    const float seconds = control->delayTime / 100.0f;
    return seconds > 0.0f ? seconds : 0.1f;
}

std::uint16_t GifDecoder::GetDisposalMethod(const std::optional<GifGraphicControl>& control)
{
    // Without a control the method is 2, so the next image starts on a cleared canvas.
    return control ? control->disposalMethod : std::uint16_t { 2 };
}

std::optional<GifPalette> GifDecoder::GetColorTable(const GifData& gifData, const GifImageBlock& imageBlock, int transparentIndex)
{
    // The palette only points at its table, so the record and the image block must outlive it.
    // BuildGifFramesRoutine holds both for as long as it runs. A local table takes precedence over
    // the global one.
    GifPalette palette;
    if (!imageBlock.localColorTable.empty())
        palette.table = &imageBlock.localColorTable;
    else if (!gifData.globalColorTable.empty())
        palette.table = &gifData.globalColorTable;
    if (!palette.table) {
        // Without a table DrawImageRow works with a table size of 0, so no index selects a colour
        // and an unfilled canvas becomes opaque black.
        palette.background = { 0, 0, 0, 255 };
        return palette;
    }
    const auto& table = *palette.table;
    const std::size_t backgroundIndex = gifData.backgroundColorIndex;
    // Tested against the table in use, because the background is read from that table's colours
    // below.
    if (backgroundIndex >= table.size()) {
        engine::Debug::LogError(Concat(Text::GifBackgroundIndexError, Number(backgroundIndex), Text::GifTableSizeLabel, Number(table.size())));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < table.size() && i < palette.colors.size(); ++i) {
        const bool transparent = transparentIndex >= 0 && static_cast<std::size_t>(transparentIndex) == i;
        palette.colors[i] = { table[i][0], table[i][1], table[i][2], static_cast<std::uint8_t>(transparent ? 0 : 255) };
    }
    // Alpha 0 when the transparent index is the background index.
    palette.background = palette.colors[backgroundIndex];
    return palette;
}

GifCanvas GifDecoder::CreateFrameCanvas(const GifData& gifData, std::span<const GifFrame> frames, std::size_t imageIndex,
    std::span<const std::uint16_t> disposalMethods, engine::Color32 background)
{
    GifCanvas canvas;
    canvas.width = gifData.logicalScreenWidth;
    canvas.height = gifData.logicalScreenHeight;
    canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * canvas.height, engine::Color32 {});
    // The method of the previous image decides how this canvas starts. The list already holds this
    // image's own method as well, hence the index minus one.
    const std::uint16_t previousMethod = imageIndex > 0 && imageIndex - 1 < disposalMethods.size()
        ? disposalMethods[imageIndex - 1]
        : std::uint16_t { 0 };
    // Disposal 2 clears the whole canvas to the background, not only the previous image's rectangle.
    if (imageIndex == 0 || previousMethod == 2) {
        // The colour comes from the current image's palette, so its alpha may be 0.
        std::fill(canvas.pixels.begin(), canvas.pixels.end(), background);
        canvas.filled = true;
    } else if (previousMethod == 1) {
        if (imageIndex - 1 < frames.size())
            CopyFrame(canvas, frames[imageIndex - 1]);
    } else if (previousMethod == 3) {
        // Back to the latest frame before the previous one that was kept (method 0 or 1).
        for (std::size_t i = imageIndex - 1; i-- > 0;) {
            // The search starts two images back. For image 3 after the methods 1, 3, 3 it passes
            // over image 1 and copies frame 0. If no kept frame is found, the canvas stays
            // unfilled.
            if (i < disposalMethods.size() && disposalMethods[i] <= 1) {
                if (i < frames.size())
                    CopyFrame(canvas, frames[i]);
                break;
            }
        }
    }
    // Disposal 0 starts from a blank canvas instead of keeping the previous frame.
    return canvas;
}

void GifDecoder::DrawImageRow(GifCanvas& canvas, int y, const GifImageBlock& imageBlock,
    std::span<const std::uint8_t> indices, std::size_t& dataIndex, const GifPalette& palette)
{
    if (y < 0 || y >= canvas.height)
        return;
    const int width = canvas.width;
    engine::Color32* row = canvas.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    // Canvas rows count from the bottom and image rows from the top, so y = height - 1 is image
    // row 0. The caller goes downwards in y and so uses up the indices in file order.
    const int imageRow = canvas.height - 1 - y;
    const bool rowInside = imageRow >= imageBlock.top && imageRow < imageBlock.top + imageBlock.height;
    // Only the columns on the canvas consume indices: an image reaching past the right edge
    // shifts its later rows rather than skipping the hidden part.
    const int insideBegin = rowInside ? std::min<int>(imageBlock.left, width) : width;
    // An image that starts beyond the right edge gets both limits at the canvas width and so has
    // no columns here.
    const int insideEnd = rowInside ? std::min<int>(imageBlock.left + imageBlock.width, width) : width;
    const engine::Color32 background = palette.background;
    const bool filled = canvas.filled;
    // For a row outside the image both limits equal the width: the first fill covers the whole row
    // and the second nothing.
    if (!filled) {
        std::fill(row, row + insideBegin, background);
        std::fill(row + insideEnd, row + width, background);
    }
    const std::size_t tableSize = palette.table ? palette.table->size() : 0;
    const std::size_t available = dataIndex < indices.size() ? indices.size() - dataIndex : 0;
    // Ends the part of the row that still has indices. With left 2, image width 4 and three
    // indices remaining, it is 5, and column 5 is left to the loop at the end.
    const int withData = insideBegin + static_cast<int>(std::min<std::size_t>(available, static_cast<std::size_t>(insideEnd - insideBegin)));
    // The index may have run past the end in an earlier row, so it is limited to keep the pointer
    // within the data.
    const std::uint8_t* data = indices.data() + std::min(dataIndex, indices.size());
    for (int x = insideBegin; x < withData; ++x) {
        const std::uint8_t index = *data++;
        if (index < tableSize) {
            const engine::Color32 color = palette.colors[index];
            // A transparent pixel keeps what a filled canvas holds.
            if (!filled || color.a != 0)
                row[x] = color;
        } else if (!filled) {
            row[x] = background;
            // Reported once per canvas, since a wrong table usually affects many pixels.
            if (!canvas.colorErrorLogged) {
                canvas.colorErrorLogged = true;
                engine::Debug::LogError(palette.table
                        ? Concat(Text::GifColorTableCountError, Number(tableSize), Text::GifColorIndexLabel, Number(index))
                        : Concat(Text::GifNoColorTableError, Number(index)));
            }
        }
    }
    dataIndex += static_cast<std::size_t>(withData - insideBegin);
    // The index goes on counting past the end, so the equality below holds for the first missing
    // index only and the error is logged once.
    for (int x = withData; x < insideEnd; ++x, ++dataIndex) {
        if (filled)
            continue;
        row[x] = background;
        if (dataIndex == indices.size())
            engine::Debug::LogError(Concat(Text::GifDataIndexError, Number(dataIndex), Text::GifDataLengthLabel,
                Number(indices.size()), Text::GifRowLabel, std::to_string(y), Text::GifColumnLabel, std::to_string(x)));
    }
}

std::shared_ptr<engine::Texture2D> GifDecoder::CreateFrameTexture(
    const GifCanvas& canvas, engine::FilterMode filterMode, engine::TextureWrapMode wrapMode)
{
    auto texture = std::make_shared<engine::Texture2D>(canvas.width, canvas.height, engine::TextureFormat::ARGB32);
    texture->SetFilterMode(filterMode);
    texture->SetWrapMode(wrapMode);
    (void)texture->SetPixels32(canvas.pixels);
    texture->Apply();
    return texture;
}

// The record is taken by value, so that it lives in the coroutine and the references into it
// survive the pauses. An early return does not call done; the caller sees the failure by its still
// empty list.
engine::Routine GifDecoder::BuildGifFramesRoutine(
    GifData gifData, FramesDone done, engine::FilterMode filterMode, engine::TextureWrapMode wrapMode)
{
    const std::size_t imageCount = gifData.imageBlocks.size();
    if (imageCount == 0)
        co_return;
    const std::size_t width = gifData.logicalScreenWidth;
    const std::size_t height = gifData.logicalScreenHeight;
    if (!CheckSize(width, height, static_cast<std::size_t>(engine::Texture2D::kMaxSide)))
        co_return;
    // All frames are in memory together, so the total is limited before the first one is built.
    // Ten images of 500 by 400 need 8,000,000 bytes.
    if (width * height * 4 * imageCount > kMaxFramesBytes) {
        engine::Debug::LogError(Concat(Text::GifFramesTooLargeError, Number(imageCount), Text::GifSizeSeparator, Number(width),
            Text::GifSizeSeparator, Number(height)));
        co_return;
    }

    std::vector<GifFrame> frames;
    std::vector<std::uint16_t> disposalMethods;
    frames.reserve(imageCount);
    disposalMethods.reserve(imageCount);
    for (std::size_t imageIndex = 0; imageIndex < imageCount; ++imageIndex) {
        const GifImageBlock& block = gifData.imageBlocks[imageIndex];
        auto indices = GetDecodedData(block);
        // One bad image gives up the whole animation, including the frames finished so far.
        if (!indices)
            co_return;
        const auto control = GetGraphicControl(gifData, imageIndex);
        // Added before the canvas is made, while the frame is added at the end: at image i the
        // list holds i + 1 methods but i frames.
        disposalMethods.push_back(GetDisposalMethod(control));
        const auto palette = GetColorTable(gifData, block, GetTransparentIndex(control));
        if (!palette)
            co_return;
        co_await engine::NextFrame {};

        GifCanvas canvas = CreateFrameCanvas(gifData, frames, imageIndex, disposalMethods, palette->background);
        co_await engine::NextFrame {};

        // Shared by all rows of the image, since each row continues where the last one stopped
        // reading.
        std::size_t dataIndex = 0;
        for (int y = canvas.height - 1; y >= 0; --y)
            DrawImageRow(canvas, y, block, *indices, dataIndex, *palette);
        auto texture = CreateFrameTexture(canvas, filterMode, wrapMode);
        co_await engine::NextFrame {};

        frames.push_back({ std::move(texture), GetDelaySeconds(control) });
    }
    if (done)
        done(std::move(frames));
}

engine::Routine GifDecoder::DecodeGifRoutine(std::vector<std::uint8_t> bytes, DecodeDone done,
    engine::FilterMode filterMode, engine::TextureWrapMode wrapMode, bool debugLog)
{
    // A failure is reported as no frames, a loop count of -1 and a size of 0 by 0.
    auto fail = [&done] {
        if (done)
            done(std::nullopt, -1, 0, 0);
    };
    GifData gifData;
    bool parsed = false;
    try {
        parsed = Parse(bytes, gifData, debugLog);
    } catch (const std::exception& error) {
        engine::Debug::LogError(Concat(Text::GifRoutineError, std::string_view(error.what())));
    }
    if (!parsed) {
        engine::Debug::LogError(Text::GifDecodeFailedError);
        fail();
        co_return;
    }
    // Releases the file's bytes early; the parsed record has its own copies of what it needs.
    bytes = {};
    // These values are read now because the record is moved away below.
    const int loopCount = gifData.applicationExtension.LoopCount();
    const int width = gifData.logicalScreenWidth;
    const int height = gifData.logicalScreenHeight;

    std::vector<GifFrame> holder;
    // An error inside the frame routine still ends in a callback.
    try {
        // The callback writes into a local of this coroutine, which stays alive because it is
        // suspended until the inner routine ends.
        co_await BuildGifFramesRoutine(
            std::move(gifData), [&holder](std::vector<GifFrame> frames) { holder = std::move(frames); }, filterMode, wrapMode);
    } catch (const std::exception& error) {
        // Frames may have been handed over before the exception, so they are dropped and the call
        // ends as a failure.
        holder.clear();
        engine::Debug::LogError(Concat(Text::GifRoutineError, std::string_view(error.what())));
    }
    if (holder.empty()) {
        engine::Debug::LogError(Text::GifNoFramesError);
        fail();
        co_return;
    }
    if (done)
        done(std::move(holder), loopCount, width, height);
}

} // namespace foundation
