/*
 * Walks UTF-8 text one code point at a time to count, cut, trim and compare it. Next does the
 * decoding for the other functions and moves the caller's index, so a loop ends once that index
 * reaches the text's size. Left, Trim and TrimEnd return views into the caller's storage, which
 * must outlive them. Nothing here keeps state between calls.
 */
#include "foundation/text/Utf8Text.h"

#include "engine/ui/Utf8.h"

namespace foundation {

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The index where the character that ends at `end` starts.
std::size_t PreviousStart(std::string_view text, std::size_t end)
{
    // Needs `end` above 0. For bytes 61 E2 82 AC and end 4 the search steps back from 3 to 1,
    // decoding from 1 lands on 4, and 1 is the answer. For a cut E2 82 decoding does not land on
    // the end, so only the last byte is taken.
    std::size_t start = end - 1;
    // A sequence is at most four bytes long: look back no further than three continuations.
    while (start > 0 && end - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    std::size_t index = start;
    Utf8Text::Next(text, index);
    // A malformed tail stands alone.
    return index == end ? start : end - 1;
}

// Lower-case letters whose upper-case partner is the code point before them, on the given parity.
bool IsPairedLower(char32_t c, char32_t first, char32_t last, bool lowerIsOdd)
{
    // The parity says which half of each pair is lower case: 0x101 is odd and pairs with 0x100,
    // while 0x13A is even and pairs with 0x139.
    return c >= first && c <= last && ((c & 1) != 0) == lowerIsOdd;
}

} // namespace

char32_t Utf8Text::Next(std::string_view text, std::size_t& index)
{
    // The lead byte is read first because decoding moves `index`. A stray 0xFF becomes 0xDCFF.
    // `index` must be below the text's size.
    const auto lead = static_cast<unsigned char>(text[index]);
    return engine::Utf8::Next(text, index).value_or(static_cast<char32_t>(0xDC00 | lead));
}

std::size_t Utf8Text::Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t index = 0; index < text.size(); ++count)
        Next(text, index);
    return count;
}

std::string_view Utf8Text::Left(std::string_view text, std::size_t count)
{
    std::size_t index = 0;
    for (std::size_t taken = 0; taken < count && index < text.size(); ++taken)
        Next(text, index);
    return text.substr(0, index);
}

bool Utf8Text::IsWhiteSpace(char32_t c)
{
    // The range stops at 0x200A, so the zero-width space 0x200B is not white space.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

bool Utf8Text::IsNullOrWhiteSpace(std::string_view text)
{
    return Trim(text).empty();
}

std::string_view Utf8Text::TrimEnd(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0) {
        const std::size_t start = PreviousStart(text, end);
        std::size_t index = start;
        if (!IsWhiteSpace(Next(text, index)))
            break;
        end = start;
    }
    return text.substr(0, end);
}

std::string_view Utf8Text::Trim(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t index = start;
        if (!IsWhiteSpace(Next(text, index)))
            break;
        start = index;
    }
    // For a text of nothing but white space `start` equals the size, and substr gives an empty
    // view.
    return TrimEnd(text.substr(start));
}

char32_t Utf8Text::ToUpper(char32_t c)
{
    if (c < 0x80)
        return c >= 'a' && c <= 'z' ? c - 0x20 : c;
    if (c == 0xB5)
        return 0x39C;
    // 0xF7 is the division sign and has no upper case, although it lies among the letters.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x131)
        return 'I';
    if (c == 0x17F)
        return 'S';
    // The gaps between the ranges matter: 0x138 and 0x149 have no partner one below, and 0x130 and
    // 0x131 are not a pair.
    if (IsPairedLower(c, 0x100, 0x12F, true) || IsPairedLower(c, 0x132, 0x137, true)
        || IsPairedLower(c, 0x139, 0x148, false) || IsPairedLower(c, 0x14A, 0x177, true)
        || IsPairedLower(c, 0x179, 0x17E, false))
        return c - 1;
    // Final sigma must be handled before the range below, which would turn it into 0x3A2 instead
    // of capital sigma 0x3A3.
    if (c == 0x3C2)
        return 0x3A3;
    if ((c >= 0x3B1 && c <= 0x3CB))
        return c - 0x20;
    if (c == 0x3AC)
        return 0x386;
    if (c >= 0x3AD && c <= 0x3AF)
        return c - 0x25;
    if (c == 0x3CC)
        return 0x38C;
    if (c == 0x3CD || c == 0x3CE)
        return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (IsPairedLower(c, 0x460, 0x481, true) || IsPairedLower(c, 0x48A, 0x4BF, true)
        || IsPairedLower(c, 0x4C1, 0x4CE, false) || IsPairedLower(c, 0x4D0, 0x52F, true))
        return c - 1;
    if (c == 0x4CF)
        return 0x4C0;
    return c;
}

bool Utf8Text::EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (ToUpper(Next(a, i)) != ToUpper(Next(b, j)))
            return false;
    }
    // Both texts must be used up, so a mere prefix is not equal. Byte lengths may differ: the
    // two-byte 0x17F matches a one-byte "s".
    return i == a.size() && j == b.size();
}

} // namespace foundation
