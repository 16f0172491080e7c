#pragma once

// Builds GIF files byte by byte for the decoder's tests and benchmark: a small LZW encoder and a
// writer with one call per block, each field written and commented where it is set.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace giftest {

using Bytes = std::vector<std::uint8_t>;

// Writes codes least significant bit first, the bit order of GIF's LZW data.
class BitWriter {
public:
    void Write(std::uint32_t code, int size)
    {
        for (int bit = 0; bit < size; ++bit, ++m_bitCount) {
            if (m_bitCount % 8 == 0)
                m_bytes.push_back(0);
            if ((code >> bit) & 1u)
                m_bytes.back() |= static_cast<std::uint8_t>(1u << (m_bitCount % 8));
        }
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
    std::size_t m_bitCount = 0;
};

// What the encoder does once its table holds 4,096 entries.
enum class WhenFull {
    Clear, // writes a clear code and starts a new table
    Stop,  // stops right after the code that filled the table
    Keep,  // goes on with the full table and no clear code (a deferred clear)
};

// A plain GIF LZW encoder: clear code first, codes widened one entry after the table reaches
// the next power of two, and at a full table what `WhenFull` says.
class LzwEncoder {
public:
    explicit LzwEncoder(int minimumCodeSize)
        : m_minimumCodeSize(minimumCodeSize)
        , m_clearCode(1u << minimumCodeSize)
    {
        Reset();
        m_writer.Write(m_clearCode, m_codeSize);
    }

    // Encodes the indices. With WhenFull::Stop returns how many indices were covered when the
    // table filled; otherwise returns indices.size().
    std::size_t Encode(std::span<const std::uint8_t> indices, WhenFull whenFull = WhenFull::Clear)
    {
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const std::uint8_t next = indices[i];
            if (!m_hasPending) {
                m_pending = next;
                m_pendingLength = 1;
                m_hasPending = true;
                continue;
            }
            const auto key = (static_cast<std::uint64_t>(m_pending) << 8) | next;
            if (const auto found = m_table.find(key); found != m_table.end()) {
                m_pending = found->second;
                ++m_pendingLength;
                continue;
            }
            m_writer.Write(m_pending, m_codeSize);
            lastCodeLength = m_pendingLength;
            if (m_nextCode == 4096) {
                if (whenFull == WhenFull::Stop) {
                    m_hasPending = false;
                    return i;
                }
                if (whenFull == WhenFull::Clear) {
                    m_writer.Write(m_clearCode, m_codeSize);
                    Reset();
                }
            } else {
                m_table.emplace(key, m_nextCode++);
                if (m_nextCode - 1 == (1u << m_codeSize) && m_codeSize < 12)
                    ++m_codeSize;
            }
            m_pending = next;
            m_pendingLength = 1;
        }
        return indices.size();
    }

    // Writes any code as it stands, at the given size.
    void WriteRaw(std::uint32_t code, int size) { m_writer.Write(code, size); }

    // Flushes the pending sequence and, when asked, writes the end code.
    Bytes Finish(bool endCode = true)
    {
        if (m_hasPending)
            m_writer.Write(m_pending, m_codeSize);
        m_hasPending = false;
        if (endCode)
            m_writer.Write(m_clearCode + 1, m_codeSize);
        return m_writer.bytes();
    }

    // How many indices the last written code stood for.
    std::size_t lastCodeLength = 0;

private:
    void Reset()
    {
        m_table.clear();
        m_nextCode = m_clearCode + 2;
        m_codeSize = m_minimumCodeSize + 1;
    }

    int m_minimumCodeSize;
    std::uint32_t m_clearCode;
    std::uint32_t m_nextCode = 0;
    int m_codeSize = 0;
    std::unordered_map<std::uint64_t, std::uint32_t> m_table;
    std::uint32_t m_pending = 0;
    std::size_t m_pendingLength = 0;
    bool m_hasPending = false;
    BitWriter m_writer;
};

inline Bytes Lzw(std::span<const std::uint8_t> indices, int minimumCodeSize, WhenFull whenFull = WhenFull::Clear)
{
    LzwEncoder encoder(minimumCodeSize);
    encoder.Encode(indices, whenFull);
    return encoder.Finish();
}

struct Rgb {
    std::uint8_t r, g, b;
};

struct ImageOptions {
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    bool interlace = false;
    std::vector<Rgb> localTable; // its size must be a power of two from 2 to 256
    int minimumCodeSize = 2;
};

struct ControlOptions {
    int disposal = 0; // the raw 3 bits, 0 to 7
    std::uint16_t delay = 0;
    bool transparent = false;
    std::uint8_t transparentIndex = 0;
};

// Table size field: 2^(n+1) entries.
inline std::uint8_t TableSizeBits(std::size_t entries)
{
    std::uint8_t bits = 0;
    while ((std::size_t { 2 } << bits) < entries)
        ++bits;
    return bits;
}

class GifWriter {
public:
    GifWriter& Header(std::string_view version = "89a")
    {
        Put('G'), Put('I'), Put('F');                             // signature
        Put(version[0]), Put(version[1]), Put(version[2]);        // version
        return *this;
    }

    GifWriter& Screen(std::uint16_t width, std::uint16_t height, const std::vector<Rgb>& globalTable,
        std::uint8_t backgroundIndex = 0)
    {
        U16(width);                                                // logical screen width
        U16(height);                                               // logical screen height
        std::uint8_t packed = 0x70;                                // colour resolution 8 (bits 6-4 = 7)
        if (!globalTable.empty())
            packed |= 0x80 | TableSizeBits(globalTable.size());    // global table flag, table size
        Put(packed);
        Put(backgroundIndex);                                      // background colour index
        Put(0);                                                    // pixel aspect ratio
        Table(globalTable);                                        // global colour table
        return *this;
    }

    GifWriter& Control(const ControlOptions& options)
    {
        Put(0x21);                                                 // extension introducer
        Put(0xF9);                                                 // graphic control label
        Put(4);                                                    // block size
        Put(static_cast<std::uint8_t>(((options.disposal & 7) << 2) | (options.transparent ? 1 : 0))); // packed
        U16(options.delay);                                        // delay, 1/100 s
        Put(options.transparentIndex);                             // transparent colour index
        Put(0);                                                    // block terminator
        return *this;
    }

    // The image descriptor, the local table and the given LZW data in sub-blocks.
    GifWriter& ImageData(const ImageOptions& options, const Bytes& lzwData)
    {
        Put(0x2C);                                                 // image separator
        U16(options.left);                                         // left
        U16(options.top);                                          // top
        U16(options.width);                                        // width
        U16(options.height);                                       // height
        std::uint8_t packed = options.interlace ? 0x40 : 0;        // interlace flag
        if (!options.localTable.empty())
            packed |= 0x80 | TableSizeBits(options.localTable.size()); // local table flag, size
        Put(packed);
        Table(options.localTable);                                 // local colour table
        Put(static_cast<std::uint8_t>(options.minimumCodeSize));   // LZW minimum code size
        SubBlocks(lzwData);                                        // image data
        return *this;
    }

    // The image's indices in transmission order, LZW-encoded.
    GifWriter& Image(const ImageOptions& options, std::span<const std::uint8_t> indices)
    {
        return ImageData(options, Lzw(indices, options.minimumCodeSize));
    }

    GifWriter& Loop(std::span<const std::uint8_t> firstSubBlock)
    {
        Put(0x21);                                                 // extension introducer
        Put(0xFF);                                                 // application label
        Put(11);                                                   // block size
        for (char c : std::string_view("NETSCAPE2.0"))             // identifier (8), code (3)
            Put(static_cast<std::uint8_t>(c));
        SubBlocks(Bytes(firstSubBlock.begin(), firstSubBlock.end()));
        return *this;
    }

    // An application extension of any identifier (8 letters) and code (3) with one sub-block.
    GifWriter& Application(std::string_view identifierAndCode, std::span<const std::uint8_t> data)
    {
        Put(0x21);                                                 // extension introducer
        Put(0xFF);                                                 // application label
        Put(11);                                                   // block size
        for (char c : identifierAndCode.substr(0, 11))             // identifier (8), code (3)
            Put(static_cast<std::uint8_t>(c));
        SubBlocks(Bytes(data.begin(), data.end()));
        return *this;
    }

    GifWriter& Comment(std::string_view text)
    {
        Put(0x21);                                                 // extension introducer
        Put(0xFE);                                                 // comment label
        SubBlocks(Bytes(text.begin(), text.end()));
        return *this;
    }

    GifWriter& Trailer()
    {
        Put(0x3B);                                                 // trailer
        return *this;
    }

    GifWriter& Raw(std::span<const std::uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    const Bytes& bytes() const { return m_bytes; }

private:
    void Put(std::uint8_t byte) { m_bytes.push_back(byte); }
    void Put(char c) { m_bytes.push_back(static_cast<std::uint8_t>(c)); }
    void Put(int value) { m_bytes.push_back(static_cast<std::uint8_t>(value)); }
    void U16(std::uint16_t value)                                  // little-endian
    {
        Put(static_cast<std::uint8_t>(value & 0xFF));
        Put(static_cast<std::uint8_t>(value >> 8));
    }
    void Table(const std::vector<Rgb>& table)
    {
        for (const Rgb& entry : table)                             // red, green, blue
            Put(entry.r), Put(entry.g), Put(entry.b);
    }
    void SubBlocks(const Bytes& data)                              // size byte, up to 255 bytes
    {
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t size = data.size() - at < 255 ? data.size() - at : 255;
            Put(static_cast<std::uint8_t>(size));
            m_bytes.insert(m_bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                data.begin() + static_cast<std::ptrdiff_t>(at + size));
        }
        Put(0);                                                    // block terminator
    }

    Bytes m_bytes;
};

} // namespace giftest
