/*
 * Computes, parses and prints 128-bit hashes held as two 64-bit halves. Compute feeds 16-byte
 * blocks through Round, then mixes in the length and finishes with Avalanche. Parse and ToString
 * are inverses for lower-case text. Bundle files and cache folder names carry these values, so
 * changing a constant or step stops existing ones from matching.
 */
#include "engine/content/Hash128.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kSeedHigh = 0xcbf29ce484222325ull;
constexpr std::uint64_t kSeedLow = 0x84222325cbf29ce4ull ^ kPrime1;

std::uint64_t Round(std::uint64_t lane, std::uint64_t word)
{
    return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t Avalanche(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdull;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ull;
    value ^= value >> 33;
    return value;
}

// Gives the same number on machines of either byte order, and memcpy lets the bytes lie at any
// alignment.
std::uint64_t ReadLittleEndian64(const std::uint8_t* bytes)
{
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, sizeof value);
    } else {
        for (int i = 7; i >= 0; --i)
            value = (value << 8) | bytes[i];
    }
    return value;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Hash128 Hash128::Parse(std::string_view text)
{
    if (text.size() != 32)
        return {};
    std::uint64_t halves[2] = {0, 0};
    for (std::size_t i = 0; i < 32; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            return {};
        // Digits 0 to 15 build the high half and 16 to 31 the low half, each shifting the earlier
        // ones up by four bits.
        halves[i / 16] = (halves[i / 16] << 4) | static_cast<std::uint64_t>(digit);
    }
    return {halves[0], halves[1]};
}

Hash128 Hash128::Compute(std::span<const std::uint8_t> bytes)
{
    std::uint64_t high = kSeedHigh;
    std::uint64_t low = kSeedLow;
    // For 40 bytes this is 32, leaving 8 for the padded tail; a multiple of 16 has no tail block.
    const std::size_t whole = bytes.size() / 16 * 16;
    for (std::size_t i = 0; i < whole; i += 16) {
        high = Round(high, ReadLittleEndian64(bytes.data() + i));
        low = Round(low, ReadLittleEndian64(bytes.data() + i + 8));
    }
    if (whole < bytes.size()) {
        std::uint8_t tail[16] = {};
        std::memcpy(tail, bytes.data() + whole, bytes.size() - whole);
        high = Round(high, ReadLittleEndian64(tail));
        low = Round(low, ReadLittleEndian64(tail + 8));
    }
    // Tells apart inputs that padding makes equal, such as one zero byte and two zero bytes.
    const auto length = static_cast<std::uint64_t>(bytes.size());
    high ^= length;
    low ^= std::rotl(length, 32) ^ kPrime2;
    high += low;
    // Uses the high lane already updated on the line before, so the order of the two additions
    // affects the result.
    low += high;
    high = Avalanche(high);
    low = Avalanche(low);
    high += low;
    low += high;
    return {high, low};
}

std::string Hash128::ToString() const
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Digits are filled from the right: i = 0 takes the lowest four bits of each half into
        // positions 15 and 31.
        text[15 - i] = kDigits[(m_high >> (4 * i)) & 0xf];
        text[31 - i] = kDigits[(m_low >> (4 * i)) & 0xf];
    }
    return text;
}

} // namespace engine
