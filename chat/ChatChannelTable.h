#pragma once

#include "ui/model/ChatChannel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace chat {

using ChatChannel = ui::ChatChannel;

// One channel: its wire name (none for channel 0), the tag shown for it, the style of its label
// and the lower-case names under which a message may name it.
struct ChatChannelRecord {
    ChatChannel Id = ChatChannel::Private;
    std::optional<std::string_view> Name;
    std::string_view Tag;
    std::string_view Style;
    // Lower case; channel 0 has none.
    std::span<const std::string_view> Prefixes;
    std::span<const std::string_view> Aliases;
};

// The fixed description of the four chat channels. Read-only; any thread.
class ChatChannelTable {
public:
    ChatChannelTable() = delete;

    static constexpr std::int64_t FirstChannelCode = 2147483647;

    // None for channel 0 and for an unknown id.
    static std::optional<std::string_view> NameById(std::int32_t id);
    static std::string_view TagOrFallback(std::int32_t id);
    static std::string_view StyleOrFallback(std::int32_t id);
    // The coloured "[tag]" label; empty for channel 0.
    static std::string StyledLabel(std::int32_t id);
    // The channel a name or alias (any case, blanks around it ignored) stands for; without one,
    // the channel the code stands for (FirstChannelCode: 1, a series code: 2), else 0.
    static std::int32_t FromAlias(std::string_view text, std::optional<std::int64_t> code);
    // The channel of a history line by the prefix of its text (markup before it skipped); 0 when
    // no prefix of channels 1 to 3 matches.
    static std::int32_t ChannelFromText(std::string_view text);
    // The label of message kinds 1 to 3; TextConstants::ItemListText for any other.
    static std::string_view KindLabel(std::int32_t kind);
    static bool IsChatMessageType(std::string_view type);
    // A kind key of channels 1 to 3 (any case), or an alias of one of them.
    static bool IsKindName(std::string_view text);
    static bool IsAlias(std::string_view text);
    static bool IsKnownChannel(std::int32_t id) { return id >= 1 && id <= 3; }
    // 1004, 1020, 1036, ...: codes of channel 2.
    static bool IsSeriesCode(std::int64_t code);
};

} // namespace chat
