#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace net {

// The form of a message text in a log line: a text of at most MaxCharacters characters as it
// stands, a longer one cut to its first MaxCharacters characters and followed by its length in
// bytes, so that a huge server message costs the log a few hundred bytes.
class LogExcerpt {
public:
    static constexpr std::size_t MaxCharacters = 300;

    LogExcerpt() = delete;

    static std::string Of(std::string_view text);
};

} // namespace net
