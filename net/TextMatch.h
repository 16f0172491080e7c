#pragma once

#include <span>
#include <string_view>

namespace net {

// Substring tests on message texts, ordinal and ignoring letter case character by character
// (foundation::Utf8Text::ToUpper), as the routing of messages and the traffic filters use them.
class TextMatch {
public:
    TextMatch() = delete;

    // An empty fragment is found in every text.
    static bool ContainsIgnoreCase(std::string_view text, std::string_view fragment);
    // False for an empty text; else whether any keyword is found, tried in order.
    static bool ContainsAnyIgnoreCase(std::string_view text, std::span<const std::string_view> keywords);
};

} // namespace net
