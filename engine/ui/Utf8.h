#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text as code points and back. A byte that does not start a well-formed sequence reads
// as one U+FFFD, so every input decodes and lengths stay bounded by the byte count.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    // Decodes the character at `index` and moves `index` past it; a byte that does not start a
    // well-formed sequence gives nullopt and moves `index` one byte on. `index` must be in range.
    static std::optional<char32_t> Next(std::string_view text, std::size_t& index);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t codePoint);
    static size_t Length(std::string_view text) { return Decode(text).size(); }
};

} // namespace engine
