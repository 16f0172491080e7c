#include "foundation/text/Utf8Decoder.h"


namespace foundation {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The length of the well-formed sequence at `index`, or 0; when 0, `bad` is the length of the
// maximal ill-formed subpart to replace (at least 1).
std::size_t SequenceLength(std::span<const std::uint8_t> bytes, std::size_t index, std::size_t& bad)
{
    const std::uint8_t lead = bytes[index];
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        bad = 1;
        return 0;
    }
    // Only the second byte has a narrowed range; the later ones are plain continuations.
    for (std::size_t i = 1; i < length; ++i) {
        if (index + i >= bytes.size() || bytes[index + i] < low || bytes[index + i] > high) {
            bad = i;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

} // namespace

std::string Utf8Decoder::Decode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t index = 0;
    while (index < bytes.size()) {
        // Copy a run of ASCII in one step; received JSON is mostly ASCII.
        std::size_t run = index;
        while (run < bytes.size() && bytes[run] < 0x80)
            ++run;
        text.append(reinterpret_cast<const char*>(bytes.data() + index), run - index);
        index = run;
        if (index == bytes.size())
            break;
        std::size_t bad = 0;
        const std::size_t length = SequenceLength(bytes, index, bad);
        if (length > 0) {
            text.append(reinterpret_cast<const char*>(bytes.data() + index), length);
            index += length;
        } else {
            text.append(kReplacement, 3);
            index += bad;
        }
    }
    return text;
}

} // namespace foundation
