#pragma once

#include <string_view>

// Texts of the chat: channel names, tags and styles, the members of a pushed chat message, the
// pieces of a formatted line and the log lines. The fake game server of the tests uses the same
// constants.
namespace TextConstants {

// Channel tags and the style values of their labels, channels 0 to 3.
inline constexpr std::string_view ChatTag0 = "Private";
inline constexpr std::string_view ChatTag1 = "Duel";
inline constexpr std::string_view ChatTag2 = "Trade";
inline constexpr std::string_view ChatTag3 = "Guild";
inline constexpr std::string_view ChatStyle0 = "#C8C8C8";
inline constexpr std::string_view ChatStyle1 = "#F0B060";
inline constexpr std::string_view ChatStyle2 = "#70C0F0";
inline constexpr std::string_view ChatStyle3 = "#80E080";

// Wire names of channels 2 and 3 (channel 1's is TextConstants::MessageMarker).
inline constexpr std::string_view ChatName2 = "trade";
inline constexpr std::string_view ChatName3 = "guild";

// Message kinds: channel 0's and the kind keys of channels 1 to 3 (lower case: they are aliases
// too).
inline constexpr std::string_view ChatKey0 = "whisper";
inline constexpr std::string_view ChatKey1 = "duelchat";
inline constexpr std::string_view ChatKey2 = "tradechat";
inline constexpr std::string_view ChatKey3 = "guildchat";
inline constexpr std::string_view ChatAlias0 = "private";
inline constexpr std::string_view ChatAlias1A = "arena";
inline constexpr std::string_view ChatAlias1B = "battle";
inline constexpr std::string_view ChatAlias1C = "fight";
inline constexpr std::string_view ChatAlias2A = "market";
inline constexpr std::string_view ChatAlias2B = "shop";
inline constexpr std::string_view ChatAlias3A = "clan";
inline constexpr std::string_view ChatAlias3B = "party";
inline constexpr std::string_view ChatAlias3C = "group";

// Text prefixes (lower case) that mark a history line as one of channels 1 to 3.
inline constexpr std::string_view ChatPrefix1A = "[duel]";
inline constexpr std::string_view ChatPrefix1B = "duel:";
inline constexpr std::string_view ChatPrefix1C = "[arena]";
inline constexpr std::string_view ChatPrefix1D = "arena:";
inline constexpr std::string_view ChatPrefix1E = "[battle]";
inline constexpr std::string_view ChatPrefix2A = "[trade]";
inline constexpr std::string_view ChatPrefix2B = "trade:";
inline constexpr std::string_view ChatPrefix2C = "[market]";
inline constexpr std::string_view ChatPrefix2D = "market:";
inline constexpr std::string_view ChatPrefix2E = "[shop]";
inline constexpr std::string_view ChatPrefix3A = "[guild]";
inline constexpr std::string_view ChatPrefix3B = "guild:";
inline constexpr std::string_view ChatPrefix3C = "[clan]";
inline constexpr std::string_view ChatPrefix3D = "clan:";
inline constexpr std::string_view ChatPrefix3E = "[party]";
inline constexpr std::string_view ChatPrefix3F = "party:";
inline constexpr std::string_view ChatPrefix3G = "[group]";
// A line that starts with markup: its text starts after the first '>'.
inline constexpr std::string_view ChatMarkupStart = "<color";

// The labels of the message kinds 1 to 3, and of any other kind.
inline constexpr std::string_view ChatKindLabel1 = "Duel chat";
inline constexpr std::string_view ChatKindLabel2 = "Trade chat";
inline constexpr std::string_view ChatKindLabel3 = "Guild chat";

// Members of a pushed chat message beside those of every server message. The message text is
// the member named TextConstants::MessageType.
inline constexpr std::string_view ChatChannelKey = "channel";
inline constexpr std::string_view ChatKindKey = "chatKind";
inline constexpr std::string_view ChatAltKindKey = "mode";
inline constexpr std::string_view ChatCodeKey = "channelCode";
inline constexpr std::string_view ChatSenderKey = "sender";
inline constexpr std::string_view ChatSenderDisplayKey = "senderName";
inline constexpr std::string_view ChatTimeKey = "time";
inline constexpr std::string_view ChatMessageIdKey = "messageId";

// The tables of the history reply ("lines" is taken by every server message).
inline constexpr std::string_view ChatUsersMember = "users";
inline constexpr std::string_view ChatLinesMember = "chatLines";

// Members of the chat send record.
inline constexpr std::string_view ChatSendTextMember = "text";
inline constexpr std::string_view ChatSendChannelMember = "channel";
inline constexpr std::string_view ChatSendTargetMember = "target";

// The pieces of a line: "[12:30] [Trade] Ann: hello" with the tag in its style.
inline constexpr std::string_view ChatLabelOpen = "<color=";
inline constexpr std::string_view ChatLabelMiddle = ">[";
inline constexpr std::string_view ChatLabelClose = "]</color>";
inline constexpr std::string_view ChatLineStart = "[";
inline constexpr std::string_view ChatLineBeforeLabel = "] ";
inline constexpr std::string_view ChatLineAfterLabel = " ";
inline constexpr std::string_view ChatLineBeforeText = ": ";
inline constexpr std::string_view ChatFromPrefix = "] from ";
inline constexpr std::string_view ChatToPrefix = "] to ";
inline constexpr std::string_view ChatPrivateBeforeText = ": ";
inline constexpr std::string_view ChatSelfName = "You";
inline constexpr std::string_view ChatPlainBeforeName = "] ";
// The name of a line whose sender has no display name.
inline constexpr std::string_view ChatUnknownName = "?";
// What Sanitize replaces, in this order: line breaks, quotes, tabs and backslashes.
inline constexpr std::string_view ChatEscape1From = "\r\n";
inline constexpr std::string_view ChatEscape1To = " ";
inline constexpr std::string_view ChatEscape2From = "\n";
inline constexpr std::string_view ChatEscape2To = " ";
inline constexpr std::string_view ChatEscape3From = "\"";
inline constexpr std::string_view ChatEscape3To = "'";
inline constexpr std::string_view ChatEscape4From = "\t";
inline constexpr std::string_view ChatEscape4To = " ";
inline constexpr std::string_view ChatEscape5From = "\\";
inline constexpr std::string_view ChatEscape5To = "/";
// Local time of a line that came without one: hours and minutes.
inline constexpr std::string_view ChatTimeFormat = "%H:%M";
inline constexpr std::string_view ChatLocalIdFormat = "local-{0}";
inline constexpr std::string_view ChatIncomingIdFormat = "incoming-{0}";

// Log lines.
inline constexpr std::string_view ChatSendLogFormat = "Chat send: channel {0} ({1}), target {2}, {3} characters";
inline constexpr std::string_view ChatNoChannelText = "none";
inline constexpr std::string_view ChatReceiveLogFormat
    = "Chat line: channel text {0}, code {1}, kind {2} ({3}), sender {4}, channel {5}, live {6}: {7}";
inline constexpr std::string_view ChatHistoryRowSkippedLog = "Chat history row skipped: ";
inline constexpr std::string_view ChatMessageUnreadableLog = "Chat message unreadable, skipped: ";
inline constexpr std::string_view ChatHistoryUnreadableLog = "Chat history unreadable, skipped: ";

} // namespace TextConstants
