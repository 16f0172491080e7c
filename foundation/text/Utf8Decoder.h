#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace foundation {

// Turns received bytes into valid UTF-8 text: each maximal ill-formed subsequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value above U+10FFFF) becomes one
// U+FFFD, and decoding goes on at the next byte.
class Utf8Decoder {
public:
    Utf8Decoder() = delete;

    static std::string Decode(std::span<const std::uint8_t> bytes);
};

} // namespace foundation
