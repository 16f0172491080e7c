/*
 * Maps between channel ids, wire names, aliases, numeric codes and text prefixes, using one
 * constant table. Lookups by id go through Find and fall back to channel 0's tag and style.
 * Lookups by text lower their input and walk the table in order, so the first matching record
 * wins. The kind and alias tests are built on FromAlias, and 0 stands both for channel 0 and for
 * "nothing matched".
 */
#include "chat/ChatChannelTable.h"

#include "chat/TextConstantsChat.h"
#include "engine/core/AsciiText.h"
#include "net/TextConstantsGate.h"
#include "net/TextConstantsNet.h"
#include "ui/TextConstantsChatPanels.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace chat {

namespace {

using namespace TextConstants;

// Entries here and in the prefix lists must be lower case: the input is lowered before an exact
// comparison, so a capital letter would never match.
constexpr std::array<std::string_view, 2> kAliases0 {ChatKey0, ChatAlias0};
constexpr std::array<std::string_view, 5> kAliases1 {MessageMarker, ChatKey1, ChatAlias1A, ChatAlias1B, ChatAlias1C};
constexpr std::array<std::string_view, 4> kAliases2 {ChatName2, ChatKey2, ChatAlias2A, ChatAlias2B};
constexpr std::array<std::string_view, 5> kAliases3 {ChatName3, ChatKey3, ChatAlias3A, ChatAlias3B, ChatAlias3C};

constexpr std::array<std::string_view, 5> kPrefixes1 {ChatPrefix1A, ChatPrefix1B, ChatPrefix1C, ChatPrefix1D, ChatPrefix1E};
constexpr std::array<std::string_view, 5> kPrefixes2 {ChatPrefix2A, ChatPrefix2B, ChatPrefix2C, ChatPrefix2D, ChatPrefix2E};
constexpr std::array<std::string_view, 7> kPrefixes3 {
    ChatPrefix3A, ChatPrefix3B, ChatPrefix3C, ChatPrefix3D, ChatPrefix3E, ChatPrefix3F, ChatPrefix3G};

// The spans point into the arrays above, which live as long as the program. An alias or prefix put
// in two records would go to the earlier one.
const std::array<ChatChannelRecord, 4> kRecords {{
    {ChatChannel::Private, std::nullopt, ChatTag0, ChatStyle0, {}, kAliases0},
    {ChatChannel::First, MessageMarker, ChatTag1, ChatStyle1, kPrefixes1, kAliases1},
    {ChatChannel::Second, ChatName2, ChatTag2, ChatStyle2, kPrefixes2, kAliases2},
    {ChatChannel::Third, ChatName3, ChatTag3, ChatStyle3, kPrefixes3, kAliases3},
}};

const ChatChannelRecord* Find(std::int32_t id)
{
    // Compares as integers, so an id outside the enum, such as 9 or -1, simply finds nothing.
    const auto found = std::find_if(kRecords.begin(), kRecords.end(),
        [id](const ChatChannelRecord& record) { return static_cast<std::int32_t>(record.Id) == id; });
    return found == kRecords.end() ? nullptr : &*found;
}

// The cast is needed because isspace is undefined for negative values, which bytes of UTF-8 text
// can have as plain char.
bool Blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view TrimStart(std::string_view text)
{
    while (!text.empty() && Blank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string Normalise(std::string_view text)
{
    text = TrimStart(text);
    while (!text.empty() && Blank(text.back()))
        text.remove_suffix(1);
    return engine::AsciiLower(text);
}

} // namespace

std::optional<std::string_view> ChatChannelTable::NameById(std::int32_t id)
{
    const ChatChannelRecord* record = Find(id);
    return record ? record->Name : std::nullopt;
}

std::string_view ChatChannelTable::TagOrFallback(std::int32_t id)
{
    const ChatChannelRecord* record = Find(id);
    return record ? record->Tag : ChatTag0;
}

std::string_view ChatChannelTable::StyleOrFallback(std::int32_t id)
{
    const ChatChannelRecord* record = Find(id);
    return record ? record->Style : ChatStyle0;
}

std::string ChatChannelTable::StyledLabel(std::int32_t id)
{
    // Only 0 gives no label. An unknown id such as 7 still gets one, with the tag and style of
    // channel 0.
    if (id == 0)
        return {};
    std::string label(ChatLabelOpen);
    label += StyleOrFallback(id);
    label += ChatLabelMiddle;
    label += TagOrFallback(id);
    label += ChatLabelClose;
    return label;
}

std::int32_t ChatChannelTable::FromAlias(std::string_view text, std::optional<std::int64_t> code)
{
    // A matching text wins over the code, even when it names channel 0. The code is looked at only
    // when the text is empty or unknown: 1020 then gives 2, and no code leads to channel 3.
    if (!text.empty()) {
        const std::string normalised = Normalise(text);
        for (const ChatChannelRecord& record : kRecords) {
            if (std::find(record.Aliases.begin(), record.Aliases.end(), normalised) != record.Aliases.end())
                return static_cast<std::int32_t>(record.Id);
        }
    }
    if (!code)
        return 0;
    if (*code == FirstChannelCode)
        return 1;
    return IsSeriesCode(*code) ? 2 : 0;
}

bool ChatChannelTable::IsChatMessageType(std::string_view type)
{
    if (type.empty())
        return false;
    // The known types are lower case.
    const std::string lowered = engine::AsciiLower(type);
    return std::ranges::any_of(std::array {MessageType, ChatKey0, ChatKey1, ChatKey2, ChatKey3},
        [&lowered](std::string_view known) { return lowered == known; });
}

std::int32_t ChatChannelTable::ChannelFromText(std::string_view text)
{
    if (text.empty())
        return 0;
    text = TrimStart(text);
    // Skips one piece of markup at most. If the closing bracket is missing or ends the text, the
    // text is matched as it stands.
    if (text.size() >= ChatMarkupStart.size() && engine::AsciiEqualsIgnoringCase(text.substr(0, ChatMarkupStart.size()), ChatMarkupStart)) {
        // Only markup with something after it is skipped.
        const std::size_t close = text.find('>');
        if (close != std::string_view::npos && close + 1 < text.size())
            text = TrimStart(text.substr(close + 1));
    }
    const std::string lowered = engine::AsciiLower(text);
    for (const ChatChannelRecord& record : kRecords) {
        if (record.Id == ChatChannel::Private)
            continue;
        for (std::string_view prefix : record.Prefixes) {
            if (std::string_view(lowered).starts_with(prefix))
                return static_cast<std::int32_t>(record.Id);
        }
    }
    return 0;
}

std::string_view ChatChannelTable::KindLabel(std::int32_t kind)
{
    switch (kind) {
    case 1:
        return ChatKindLabel1;
    case 2:
        return ChatKindLabel2;
    case 3:
        return ChatKindLabel3;
    default:
        return ItemListText;
    }
}

bool ChatChannelTable::IsKindName(std::string_view text)
{
    if (text.empty())
        return false;
    // The keys must match without blanks around them; IsAlias then trims the text before it
    // compares.
    for (std::string_view key : {ChatKey1, ChatKey2, ChatKey3}) {
        if (engine::AsciiEqualsIgnoringCase(text, key))
            return true;
    }
    return IsAlias(text);
}

bool ChatChannelTable::IsAlias(std::string_view text)
{
    // Without a code only the text can decide. Aliases of channel 0 give 0, which is not a known
    // channel, so they answer false here.
    return IsKnownChannel(FromAlias(text, std::nullopt));
}

bool ChatChannelTable::IsSeriesCode(std::int64_t code)
{
    // The lower bound is tested before the subtraction: 988 is 16 below 1004 and would pass the
    // remainder test, and a hugely negative code could overflow. 1020 passes with 16 % 16 = 0,
    // while 1010 leaves 6.
    return code != FirstChannelCode && code >= 1004 && (code - 1004) % 16 == 0;
}

} // namespace chat
