#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// Only A to Z change: a locale's own rules (a dotless i, say) must never reach an address or a
// file name.
inline char AsciiLowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLower(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLowerChar);
    return lowered;
}

// Equal but for the case of A to Z.
inline bool AsciiEqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return AsciiLowerChar(x) == AsciiLowerChar(y); });
}

} // namespace engine
