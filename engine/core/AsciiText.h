#pragma once

#include <string>
#include <string_view>

namespace engine {

// Only A to Z change: a locale's own rules (a dotless i, say) must never reach an address or a
// file name.
inline std::string AsciiLower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

} // namespace engine
