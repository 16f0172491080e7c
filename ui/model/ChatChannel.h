#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

// The chat channel ids. Channel 0 has no wire name: lines to a person, and every line that no
// rule places in channels 1 to 3, land there.
enum class ChatChannel : std::int32_t { Private = 0, First = 1, Second = 2, Third = 3 };

// The enumerator's name ("Private", "First", ...); "Unknown" for another value.
constexpr std::string_view ChatChannelName(ChatChannel channel)
{
    switch (channel) {
    case ChatChannel::Private:
        return "Private";
    case ChatChannel::First:
        return "First";
    case ChatChannel::Second:
        return "Second";
    case ChatChannel::Third:
        return "Third";
    }
    return "Unknown";
}

} // namespace ui
