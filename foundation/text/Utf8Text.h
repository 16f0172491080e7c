#pragma once

#include <cstddef>
#include <string_view>

namespace foundation {

// Character-level helpers for UTF-8 texts. A character is one Unicode code point; a byte that
// does not start a valid sequence counts as one character of its own, so a malformed text is
// still cut, counted and compared without reading out of bounds.
class Utf8Text {
public:
    Utf8Text() = delete;

    // The number of characters.
    static std::size_t Length(std::string_view text);
    // The first `count` characters (the whole text when it is shorter); never splits a character.
    static std::string_view Left(std::string_view text, std::size_t count);

    // Unicode white space: the ASCII controls 9 to 13, space, and the Unicode space separators,
    // line and paragraph separators, next line and no-break spaces.
    static bool IsWhiteSpace(char32_t character);
    static bool IsNullOrWhiteSpace(std::string_view text);
    static std::string_view Trim(std::string_view text);
    static std::string_view TrimEnd(std::string_view text);

    // Equal character by character after simple upper-casing. Upper-casing covers ASCII, Latin-1,
    // Latin Extended-A, Greek and Cyrillic; characters of other scripts must match exactly.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static char32_t ToUpper(char32_t character);

    // Decodes the character at `index` and moves `index` past it. A malformed byte decodes to a
    // value in 0xDC80..0xDCFF (no valid UTF-8 text yields those) and advances one byte.
    static char32_t Next(std::string_view text, std::size_t& index);
};

} // namespace foundation
