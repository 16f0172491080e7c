/*
 * Keeps the chat's lines, conversations and contacts, fed by server messages and by the player's
 * own sends. OnMessage sorts what arrives: a history reply rebuilds the tables, a pushed line is
 * added at once, and other chat traffic makes the service ask for the history. Send shows a
 * channel line immediately through AddLocalEcho and remembers it, so that AddIncoming can drop the
 * server's copy. Live lines are also kept apart, because a rebuild clears the main lists and has
 * to add back what the history does not hold yet.
 */
#include "chat/ChatService.h"

#include "chat/ChatChannelTable.h"
#include "chat/ChatMessage.h"
#include "chat/ChatSendRequest.h"
#include "chat/TextConstantsChat.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/text/Utf8Text.h"
#include "net/JsonHelper.h"
#include "net/ListValue.h"
#include "net/MessageRows.h"
#include "net/PlayerSession.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsNet.h"
#include "net/requests/ChatHistoryRequest.h"
#include "ui/RichTextEscape.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <utility>

namespace chat {

namespace {

using foundation::CompositeFormat;
using foundation::Utf8Text;
using ui::RichTextEscape;

// Gives the local time. The text comes out empty if the formatted time does not fit the 32
// characters, as strftime then returns 0.
std::string NowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::array<char, 32> buffer {};
    const std::string format(TextConstants::ChatTimeFormat);
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), format.c_str(), &local);
    return std::string(buffer.data(), length);
}

// Only a member that is there as a text makes a message a pushed chat line.
bool HasChatText(const std::string& text)
{
    // The raw document is asked because ChatMessage reads an absent text, a null and an empty one
    // alike as empty.
    const auto document = foundation::JsonDocumentCache::Parse(text);
    if (!document)
        return false;
    const auto member = (*document)->Root().Find(TextConstants::MessageType);
    return member && member->IsString();
}

bool IsChatTraffic(const net::ServerMessage& message)
{
    const auto named = [&](std::string_view type) { return message.Type == type || message.Kind == type; };
    return named(TextConstants::MessageType) || named(TextConstants::ChatKey0)
        || ChatChannelTable::IsChatMessageType(message.Type) || ChatChannelTable::IsChatMessageType(message.Kind);
}

} // namespace

ChatService::ChatService(net::ServerConnection& connection, const net::PlayerSession& session)
    : m_connection(connection)
    , m_session(session)
{
}

void ChatService::Initialize()
{
    // A repeated call must not subscribe twice, or each message would be handled twice. The
    // callback holds this service, so Dispose has to clear it before the service goes away.
    if (m_subscriptions.Empty())
        m_subscriptions += m_connection.OnAny(
            [this](const net::ServerMessage& message, const std::string& text) { OnMessage(message, text); });
}

void ChatService::Dispose() { m_subscriptions.Clear(); }

void ChatService::Send(const std::string& text, const std::string& conversationKey, ui::ChatChannel channel)
{
    Send(text, conversationKey.empty() ? std::nullopt : std::optional<std::string>(conversationKey),
        static_cast<std::int32_t>(channel));
}

std::string ChatService::LineForConversation(const ui::ChatEntry& line, std::string_view) const { return line.Rich; }

std::string_view ChatService::ChannelTag(ui::ChatChannel channel) const
{
    return ChatChannelTable::TagOrFallback(static_cast<std::int32_t>(channel));
}

std::string_view ChatService::KindLabel(std::int32_t kind) const { return ChatChannelTable::KindLabel(kind); }

// Sends one line to a person or to a channel. A non-empty target takes precedence over the
// channel. The request carries no channel name when there is a target, or when the id is 0 or
// unknown.
void ChatService::Send(std::string_view text, const std::optional<std::string>& target, std::int32_t channel)
{
    if (Utf8Text::IsNullOrWhiteSpace(text))
        return;
    // The shortened text is both sent and echoed, since AddIncoming recognises the server's copy
    // by comparing the whole text.
    const std::string cut(Utf8Text::Left(text, MaxSendCharacters));
    const bool toPerson = target && !target->empty();
    std::optional<std::string> channelName;
    if (!toPerson) {
        if (const auto name = ChatChannelTable::NameById(channel))
            channelName = std::string(*name);
    }
    // Logs the length of the line and not its words.
    engine::Debug::Log(CompositeFormat::Format(TextConstants::ChatSendLogFormat,
        {channelName ? std::string_view(*channelName) : TextConstants::ChatNoChannelText, std::to_string(channel),
            toPerson ? std::string_view(*target) : TextConstants::LogSeparator, std::to_string(Utf8Text::Length(cut))}));

    ChatSendRequest request;
    request.Text = cut;
    request.Channel = channelName;
    if (toPerson)
        request.Target = target;
    m_connection.Send(net::JsonHelper::Serialize(request));

    // Only lines to channels 1 to 3 are shown at once. Others, private ones included, appear when
    // the requested history brings them.
    if (!toPerson && ChatChannelTable::IsKnownChannel(channel))
        AddLocalEcho(cut, channel);
    else
        RequestHistory();
}

void ChatService::RequestHistory() { m_connection.Send(net::JsonHelper::Serialize(net::ChatHistoryRequest {})); }

std::string ChatService::Truncate(std::string_view text, std::size_t length)
{
    if (Utf8Text::Length(text) <= length)
        return std::string(text);
    // The suffix is added after the cut, so the result can be longer than length by the size of
    // the suffix.
    std::string cut(Utf8Text::Left(text, length));
    cut += TextConstants::TextSuffix;
    return cut;
}

std::int32_t ChatService::ChatMessageKind(std::string_view kind)
{
    const std::string lowered = engine::AsciiLower(kind);
    if (lowered == TextConstants::ChatKey1)
        return 1;
    if (lowered == TextConstants::ChatKey2)
        return 2;
    if (lowered == TextConstants::ChatKey3)
        return 3;
    return 0;
}

// Chooses one of three forms: received privately, sent privately, or public with a channel label.
// The recipient is tested first, so a line to oneself reads as received. Names and time are
// escaped so that markup in them shows as text; the message text is escaped too but keeps its
// sprites. An unknown own name leads to the public form.
std::string ChatService::FormatLine(const ui::ChatEntry& line) const
{
    const std::string& own = m_session.Name;
    std::string rich(TextConstants::ChatLineStart);
    rich += RichTextEscape::Escape(line.Time);
    if (!own.empty() && line.Recipient && *line.Recipient == own) {
        rich += TextConstants::ChatFromPrefix;
        rich += RichTextEscape::Escape(line.SenderDisplay);
        rich += TextConstants::ChatPrivateBeforeText;
    } else if (!own.empty() && !line.IsEmptyOrDefault() && line.Sender == own) {
        rich += TextConstants::ChatToPrefix;
        rich += RichTextEscape::Escape(line.RecipientDisplay);
        rich += TextConstants::ChatPrivateBeforeText;
    } else {
        rich += TextConstants::ChatLineBeforeLabel;
        rich += ChatChannelTable::StyledLabel(line.Channel);
        rich += TextConstants::ChatLineAfterLabel;
        rich += RichTextEscape::Escape(line.SenderDisplay);
        rich += TextConstants::ChatLineBeforeText;
    }
    rich += RichTextEscape::EscapeKeepingSprites(line.Text);
    return rich;
}

// The order of the tests matters. History replies are taken first, then wrapped lists are dropped,
// and only the rest is tried as a chat line. A pushed line that HandlePushedMessage accepts ends
// the work; chat traffic without a usable text falls through to a history request.
void ChatService::OnMessage(const net::ServerMessage& message, const std::string& text)
{
    if (message.Type == TextConstants::MessageTypeChat || message.Kind == TextConstants::MessageTypeChat) {
        const auto reply = foundation::JsonExtensions::FromJson<ChatHistoryReply>(text);
        if (!reply) {
            engine::Debug::LogError(std::string(TextConstants::ChatHistoryUnreadableLog) + reply.Error());
            return;
        }
        // The world's object list (the answer to a region report) shares the history's sub-type
        // but brings no chat lines: taken as a history, it would empty the chat.
        if (message.Type != TextConstants::MessageTypeChat && reply->Lines.IsNull())
            return;
        RebuildFromHistory(*reply);
        return;
    }
    // A list payload is an envelope's sub-command for the world (a relayed move, a placed
    // object), not chat.
    if (const auto list = net::JsonHelper::TryParseList(text); list && list->Form == net::ListForm::Wrapped)
        return;

    // Worked out before the parse result is checked, because it decides whether an unreadable
    // message is logged or passed over in silence.
    const bool chatTraffic = IsChatTraffic(message);
    const auto chatMessage = foundation::JsonExtensions::FromJson<ChatMessage>(text);
    if (!chatMessage) {
        // Another feature's message may use the same member names for its own values.
        if (chatTraffic)
            engine::Debug::LogError(std::string(TextConstants::ChatMessageUnreadableLog) + chatMessage.Error());
        return;
    }
    if (HasChatText(text) && HandlePushedMessage(message.Type, *chatMessage))
        return;
    if (chatTraffic) {
        RequestHistory();
        m_messageReceived.Raise();
    }
}

// Returns false only when there is no text to show, which leaves the message to the caller.
// Otherwise the line is added or the history is requested, and the result is true.
bool ChatService::HandlePushedMessage(const std::string& type, const ChatMessage& message)
{
    const std::string& text = !message.MessageText.empty() ? message.MessageText : message.Text;
    if (text.empty())
        return false;
    // The line's own code has priority; the general code of the message is parsed only when that
    // one is absent.
    const std::optional<std::int64_t> code = message.ChannelCode ? message.ChannelCode : ParseChannelCode(message.Code);
    std::string_view kind = message.ChatKind;
    if (kind.empty())
        kind = message.Kind;
    if (kind.empty())
        kind = message.AltKind;

    std::int32_t channel = ChatChannelTable::FromAlias(message.ChannelText, code);
    // The kind is a second choice, used when neither channel text nor code gave a channel.
    // ChatMessageKind knows just the three keys, so a kind that is only an alias leaves the
    // channel at 0.
    if (channel == 0 && ChatChannelTable::IsKindName(kind))
        channel = ChatMessageKind(kind);
    bool live = ChatChannelTable::IsKnownChannel(channel) || ChatChannelTable::IsKindName(kind);
    // Matters when the channel text names channel 0 but a code is present. With code 1020,
    // FromAlias returns 0 because of the text, yet the series code still makes the line live.
    if (!live && code)
        live = *code == ChatChannelTable::FirstChannelCode || ChatChannelTable::IsSeriesCode(*code);

    // Only the first LoggedMessages lines are logged, each with its text shortened, so a busy chat
    // does not flood the log.
    if (m_loggedMessages < LoggedMessages) {
        ++m_loggedMessages;
        engine::Debug::Log(CompositeFormat::Format(TextConstants::ChatReceiveLogFormat,
            { message.ChannelText.empty() ? std::string_view(type) : std::string_view(message.ChannelText),
                code ? std::to_string(*code) : std::string(), kind, message.AltKind, message.Sender, std::to_string(channel),
                live ? "true" : "false", Truncate(text, LoggedTextCharacters) }));
    }

    if (live) {
        AddIncoming(message, text, channel);
    } else {
        RequestHistory();
        m_messageReceived.Raise();
    }
    return true;
}

// Takes a live line from the server. If it matches a recent own send in channel and text, and its
// sender is empty or is the player, the line is already on screen and is not added again. The
// message event is raised in both cases, the change event only when a line was added.
void ChatService::AddIncoming(const ChatMessage& message, const std::string& text, std::int32_t channel)
{
    const std::string& own = m_session.Name;
    const std::string& sender = message.Sender;
    PruneRecent();
    // The newest matching send is the one this copy answers.
    const auto echo = std::find_if(m_recentSends.rbegin(), m_recentSends.rend(), [&](const RecentSend& sent) {
        return sent.Channel == channel && sent.Text == text && (sender.empty() || (!own.empty() && sender == own));
    });
    if (echo != m_recentSends.rend()) {
        // The base of a reverse iterator points one element further on, so it is advanced first.
        // For the middle of three sends, base() is index 2 and the advanced base() is index 1, the
        // element itself. Removing it lets each send absorb one copy only.
        m_recentSends.erase(std::next(echo).base());
    } else {
        std::string display = message.SenderDisplay;
        // The name shown is the one in the message, else the one known for the sender, else the
        // sender's user name. The known name may itself be empty, hence the second test below.
        if (display.empty() && !sender.empty()) {
            if (const auto known = m_displayByUser.find(sender); known != m_displayByUser.end())
                display = known->second;
        }
        if (display.empty())
            display = sender;
        std::string id = message.MessageId.empty() ? NextId(TextConstants::ChatIncomingIdFormat) : message.MessageId;
        std::string time = message.Time.empty() ? NowText() : message.Time;
        AddLine(MakeEntry(std::move(id), std::move(time), text, sender, std::move(display), channel));
        m_changed.Raise();
    }
    m_messageReceived.Raise();
}

void ChatService::AddLocalEcho(const std::string& text, std::int32_t channel)
{
    const std::string& own = m_session.Name;
    std::string display(TextConstants::ChatSelfName);
    if (!own.empty()) {
        if (const auto known = m_displayByUser.find(own); known != m_displayByUser.end() && !known->second.empty())
            display = known->second;
    }
    std::string id = NextId(TextConstants::ChatLocalIdFormat);
    // The id is copied here because the entry in m_recentSends still needs it; it is moved only
    // there.
    AddLine(MakeEntry(id, NowText(), text, own, std::move(display), channel));
    PruneRecent();
    m_recentSends.push_back({ text, channel, engine::Time::realtimeSinceStartup(), std::move(id) });
    m_changed.Raise();
}

void ChatService::PruneRecent()
{
    const float now = engine::Time::realtimeSinceStartup();
    // An entry exactly EchoWindowSeconds old still counts.
    std::erase_if(m_recentSends, [now](const RecentSend& sent) { return now - sent.SentAt > EchoWindowSeconds; });
}

// Puts the line into three lists. Only m_liveLines is capped, with the oldest dropped first; a
// line dropped from it stays visible, but the next rebuild can no longer add it back.
void ChatService::AddLine(ui::ChatEntry entry)
{
    m_liveLines.push_back(entry);
    while (m_liveLines.size() > MaxLiveLines)
        m_liveLines.pop_front();
    m_publicLines.push_back(entry);
    m_allLines.push_back(std::move(entry));
}

// Replaces the lists with the server's history, then merges the live lines and reads the users.
// The steps depend on each other: lines are put in time order before they are indexed, and
// conversations are built from that index. Events are raised at the end, when the tables agree
// with each other.
void ChatService::RebuildFromHistory(const ChatHistoryReply& reply)
{
    const std::string& own = m_session.Name;
    m_allLines.clear();
    m_publicLines.clear();
    m_conversations.clear();
    m_linesByPartner.clear();

    net::ChatListReply lineTable;
    lineTable.Table = reply.Lines;
    auto rows = net::MessageRows::ReadChatRows(lineTable);
    rows.SkipBadRows();
    while (rows.MoveNext()) {
        const auto& values = rows.Current().Values;
        ui::ChatEntry entry { values[0], values[1], values[2], values[3], values[4], values[5], values[6], 0, {} };
        // Rows carry no channel number, so a public line gets it from the prefix of its text. This
        // must come before FormatLine, which writes the channel's label.
        if (entry.IsEmptyOrDefault())
            entry.Channel = ChatChannelTable::ChannelFromText(entry.Text);
        entry.Rich = FormatLine(entry);
        m_allLines.push_back(std::move(entry));
    }
    LogSkippedRows(rows.Skipped(), rows.Failed() ? rows.Error() : std::string());
    // The table lists the newest line first.
    std::reverse(m_allLines.begin(), m_allLines.end());
    // Runs after the reversal, so each partner's lines are stored oldest first and the last one is
    // the newest.
    for (const ui::ChatEntry& entry : m_allLines)
        IndexLine(entry, own);
    RebuildConversations(own);

    // The lines shown live since the last rebuild stay at the end, each once: a live line that
    // the history already holds (the same sender and text, each history line standing for one
    // live line) is not added again.
    const std::size_t historyLines = m_allLines.size();
    // The count is fixed before lines are appended, so live lines are compared with history only.
    // If the history holds "hi" once and the same sender has it live twice, the first takes the
    // match and the second is added. Ids and times are not compared, since a local echo makes its
    // own. The loop only reads m_liveLines, so the next rebuild matches them again.
    std::vector<bool> matched(historyLines, false);
    for (const ui::ChatEntry& entry : m_liveLines) {
        bool inHistory = false;
        for (std::size_t i = 0; i < historyLines && !inHistory; ++i) {
            if (!matched[i] && m_allLines[i].Sender == entry.Sender && m_allLines[i].Text == entry.Text)
                matched[i] = inHistory = true;
        }
        if (inHistory)
            continue;
        m_allLines.push_back(entry);
        m_publicLines.push_back(entry);
    }

    m_users.clear();
    m_contacts.clear();
    m_userByDisplay.clear();
    // Cleared only now because RebuildConversations needed the names that IndexLine stored. From
    // here on the names come from the users table.
    m_displayByUser.clear();
    net::WorldListReply userTable;
    userTable.Table = reply.Users;
    auto users = net::MessageRows::ReadWorldRows(userTable);
    users.SkipBadRows();
    while (users.MoveNext()) {
        const net::WorldRow& user = users.Current();
        // The player's own row is left out, so he does not appear among his contacts.
        if (!own.empty() && user.Name == own)
            continue;
        const std::string extra = user.Last.is_string() ? user.Last.get<std::string>() : std::string();
        m_users.push_back({ user.Name, user.SecondText, extra });
        // If two users share a display name, the later row wins.
        if (!user.SecondText.empty())
            m_userByDisplay[user.SecondText] = user.Name;
        if (!user.Name.empty()) {
            m_displayByUser[user.Name] = user.SecondText;
            m_contacts.push_back({ user.Name, user.SecondText.empty() ? user.Name : user.SecondText, extra });
        }
    }
    LogSkippedRows(users.Skipped(), users.Failed() ? users.Error() : std::string());

    m_changed.Raise();
    HistoryLoaded.Raise();
}

// Bad rows are logged one by one. A failure means that reading stopped early; the rows read before
// it are kept.
void ChatService::LogSkippedRows(const std::vector<std::string>& skipped, const std::string& failure)
{
    for (const std::string& error : skipped)
        engine::Debug::LogError(std::string(TextConstants::ChatHistoryRowSkippedLog) + error);
    if (!failure.empty())
        engine::Debug::LogError(std::string(TextConstants::ChatHistoryUnreadableLog) + failure);
}

// Files a history line by audience: public lines go to m_publicLines, private ones under their
// partner. A line without a partner stays in m_allLines only. The partner's display name comes
// from the opposite side of the line, and a newer line overwrites an older name.
void ChatService::IndexLine(const ui::ChatEntry& entry, const std::string& own)
{
    if (entry.IsEmptyOrDefault()) {
        m_publicLines.push_back(entry);
        return;
    }
    const auto partner = PartnerOf(entry, own);
    if (!partner)
        return;
    m_linesByPartner[*partner].push_back(entry);
    const std::string& partnerDisplay = entry.Sender == own ? entry.RecipientDisplay : entry.SenderDisplay;
    if (!partnerDisplay.empty())
        m_displayByUser[*partner] = partnerDisplay;
}

// Gives the other side of a private line, or nothing if it is public, does not involve the player,
// or the own name is unknown.
std::optional<std::string> ChatService::OtherPerson(const ui::ChatEntry& entry, const std::string& own)
{
    if (own.empty() || entry.IsEmptyOrDefault())
        return std::nullopt;
    if (entry.Sender == own)
        return entry.Recipient;
    if (entry.Recipient && *entry.Recipient == own)
        return entry.Sender;
    return std::nullopt;
}

std::optional<std::string> ChatService::PartnerOf(const ui::ChatEntry& entry, const std::string& own)
{
    auto partner = OtherPerson(entry, own);
    // Stricter than OtherPerson: an empty name or the ChatText marker, which MakeEntry uses as
    // recipient, must not open a conversation.
    if (!partner || partner->empty() || *partner == TextConstants::ChatText)
        return std::nullopt;
    return partner;
}

void ChatService::RebuildConversations(const std::string& own)
{
    std::vector<std::string> partners;
    // Walks from the newest line back, so the partners end up ordered by latest contact. Lines
    // with A, B and then A again give A, B.
    for (auto line = m_allLines.rbegin(); line != m_allLines.rend(); ++line) {
        const auto partner = PartnerOf(*line, own);
        if (partner && std::find(partners.begin(), partners.end(), *partner) == partners.end())
            partners.push_back(*partner);
    }
    for (const std::string& partner : partners) {
        ConversationSummary summary { partner, partner, {} };
        if (const auto display = m_displayByUser.find(partner); display != m_displayByUser.end() && !display->second.empty())
            summary.Label = display->second;
        if (const auto lines = m_linesByPartner.find(partner); lines != m_linesByPartner.end() && !lines->second.empty())
            summary.LastTime = lines->second.back().Time;
        m_conversations.push_back(std::move(summary));
    }
}

std::optional<std::string> ChatService::FindUserName(std::string_view display) const
{
    if (display.empty())
        return std::nullopt;
    const auto found = m_userByDisplay.find(std::string(display));
    if (found == m_userByDisplay.end())
        return std::nullopt;
    return found->second;
}

// Returns a reference into the table, or to an empty list when there is nothing.
// RebuildFromHistory clears the table, so callers must not hold the reference across a history
// reply.
const std::vector<ui::ChatEntry>& ChatService::ConversationWith(std::string_view partner) const
{
    if (partner.empty())
        return m_emptyLines;
    const auto found = m_linesByPartner.find(std::string(partner));
    return found == m_linesByPartner.end() ? m_emptyLines : found->second;
}

std::optional<std::string> ChatService::PartnerOfEntry(const ui::ChatEntry& entry) const
{
    return OtherPerson(entry, m_session.Name);
}

// Builds the line without escaping or a channel label, unlike FormatLine.
std::string ChatService::PlainLine(const ui::ChatEntry& entry) const
{
    std::string name;
    if (entry.Sender == m_session.Name)
        name = TextConstants::ChatSelfName;
    else
        name = entry.SenderDisplay.empty() ? std::string(TextConstants::ChatUnknownName) : entry.SenderDisplay;
    std::string line(TextConstants::ChatLineStart);
    line += entry.Time;
    line += TextConstants::ChatPlainBeforeName;
    line += name;
    line += TextConstants::ChatLineBeforeText;
    line += entry.Text;
    return line;
}

std::string ChatService::Sanitize(std::string_view text)
{
    std::string result(text);
    if (result.empty())
        return result;
    const auto replaceAll = [&result](std::string_view from, std::string_view to) {
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // text cannot loop forever. The pairs run one after another and see what earlier ones
        // inserted, so their order counts.
        for (std::size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
            result.replace(at, from.size(), to);
    };
    replaceAll(TextConstants::ChatEscape1From, TextConstants::ChatEscape1To);
    replaceAll(TextConstants::ChatEscape2From, TextConstants::ChatEscape2To);
    replaceAll(TextConstants::ChatEscape3From, TextConstants::ChatEscape3To);
    replaceAll(TextConstants::ChatEscape4From, TextConstants::ChatEscape4To);
    replaceAll(TextConstants::ChatEscape5From, TextConstants::ChatEscape5To);
    return result;
}

ui::ChatEntry ChatService::MakeEntry(std::string id, std::string time, std::string text, std::string sender,
    std::string senderDisplay, std::int32_t channel) const
{
    ui::ChatEntry entry {std::move(id), std::move(time), std::move(text), std::move(sender), std::move(senderDisplay),
        std::string(TextConstants::ChatText), {}, channel, {}};
    // Set last, because FormatLine reads the other fields.
    entry.Rich = FormatLine(entry);
    return entry;
}

std::string ChatService::NextId(std::string_view format)
{
    // Incoming and local ids draw on one counter, so no number is given out twice.
    return CompositeFormat::Format(format, {std::to_string(++m_localSequence)});
}

} // namespace chat
