/*
 * Converts between UTF-8 bytes and code points. Decode repeats Next until the bytes run out and
 * puts U+FFFD where Next gives nullopt; Encode repeats Append, which makes the same substitution
 * for values that are not characters, so both directions accept the same range.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

std::optional<char32_t> Utf8::Next(std::string_view text, std::size_t& index)
{
    // The lead byte's high bits give the length; a stray continuation byte or one from 0xF8 up
    // matches no case and leaves length 0, which is invalid.
    const auto lead = static_cast<unsigned char>(text[index]);
    size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this length: C0 80 gives 0, below 0x80, so it is refused.
    char32_t minimum = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    bool valid = length > 0 && length <= text.size() - index;
    for (size_t k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[index + k]);
        valid = IsContinuation(next);
        // Six bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    valid = valid && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (!valid) {
        // Only one byte is skipped, so a cut-off E2 82 reads as two U+FFFD.
        ++index;
        return std::nullopt;
    }
    index += length;
    return value;
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string out;
    // Each step uses at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
        out.push_back(Next(text, i).value_or(kReplacement));
    return out;
}

void Utf8::Append(std::string& out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        Append(out, c);
    return out;
}

} // namespace engine
