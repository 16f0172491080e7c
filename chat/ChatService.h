#pragma once

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "ui/ports/IChatService.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace net {
class ServerConnection;
struct PlayerSession;
struct ServerMessage;
} // namespace net

namespace chat {

// A person of the history's user table (the player left out).
struct ChatUser {
    std::string Name;
    std::string DisplayName;
    std::string Extra;
};

// One private conversation: the partner (Key), their display name (Label) and the time of the
// newest line with them.
using ConversationSummary = ui::ChatConversation;

struct ChatHistoryReply;
struct ChatMessage;

// The game's chat over the one server connection. It keeps the chat's lines in memory, takes
// the chat lines the server pushes, shows the player's own channel lines at once and drops the
// server's copy of them when it comes back within EchoWindowSeconds, and asks for the whole
// history when it cannot place a message itself; the history reply replaces the lines and
// brings the people the player can write to. Main thread only: the connection raises its
// messages there, and every event here is raised from OnMessage or Send.
class ChatService final : public ui::IChatService, public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr std::size_t MaxSendCharacters = 250;
    static constexpr float EchoWindowSeconds = 8.0f;
    static constexpr std::size_t MaxLiveLines = 200;
    static constexpr std::size_t LoggedTextCharacters = 120;
    // Only the first received chat messages are written to the log.
    static constexpr int LoggedMessages = 8;

    // The session gives the signed-in player's name (empty before sign-in).
    ChatService(net::ServerConnection& connection, const net::PlayerSession& session);
    ChatService(const ChatService&) = delete;
    ChatService& operator=(const ChatService&) = delete;

    // Listens to the connection's messages; Dispose stops.
    void Initialize() override;
    void Dispose() override;

    const std::vector<ui::ChatEntry>& Lines() const override { return m_allLines; }
    // The history's users with a user name, the player left out.
    const std::vector<ui::ChatContact>& Contacts() const override { return m_contacts; }
    const std::vector<ui::ChatEntry>& FeedLines() const override { return m_publicLines; }
    const std::vector<ConversationSummary>& Conversations() const override { return m_conversations; }
    engine::Event<>& LinesChanged() override { return m_changed; }
    // The conversations and contacts change only with a history reply.
    engine::Event<>& ConversationsChanged() override { return HistoryLoaded; }
    engine::Event<>& MessageReceived() override { return m_messageReceived; }
    void RequestHistory() override;
    // To the conversation's partner, or on the channel when the key is empty.
    void Send(const std::string& text, const std::string& conversationKey, ui::ChatChannel channel) override;
    // The lines keep their rich text ready-made: it is shown as it stands.
    std::string DisplayText(std::string_view rich) const override { return std::string(rich); }
    const std::vector<ui::ChatEntry>& ConversationLines(std::string_view key) const override
    {
        return ConversationWith(key);
    }
    // A private line already says "from" or "to" the partner: its rich text as it stands.
    std::string LineForConversation(const ui::ChatEntry& line, std::string_view key) const override;
    std::string_view ChannelTag(ui::ChatChannel channel) const override;
    std::string_view KindLabel(std::int32_t kind) const override;

    // The rich text of a line: the time, then "from"/"to" the partner for a private line of the
    // player's, else the channel's label and the sender. What players typed is escaped.
    std::string FormatLine(const ui::ChatEntry& line) const;

    // Sends one line: a blank text is not sent; a longer text is cut to its first
    // MaxSendCharacters characters (never inside a character). A line on channel 1 to 3 shows at
    // once; a line to a person or on channel 0 asks for the history, which brings it back.
    void Send(std::string_view text, const std::optional<std::string>& target, std::int32_t channel);

    // Raised after a history reply was applied (after Changed).
    engine::Event<> HistoryLoaded;

    // The lines addressed to everyone and the history's users.
    const std::vector<ui::ChatEntry>& PublicLines() const { return m_publicLines; }
    const std::vector<ChatUser>& Users() const { return m_users; }
    // The user name of a display name, or nothing.
    std::optional<std::string> FindUserName(std::string_view display) const;
    // The lines with a partner; an empty list for none.
    const std::vector<ui::ChatEntry>& ConversationWith(std::string_view partner) const;
    // The other person of a private line as the line names them (empty or the everyone text
    // included); nothing for a public line or without a player name.
    std::optional<std::string> PartnerOfEntry(const ui::ChatEntry& entry) const;
    // The line without markup: "[time] name: text".
    std::string PlainLine(const ui::ChatEntry& entry) const;
    static std::string Sanitize(std::string_view text);
    // 1, 2 or 3 for the kind keys of channels 1 to 3 (any case); 0 otherwise.
    static std::int32_t ChatMessageKind(std::string_view kind);
    // The first `length` characters (never inside a character) and the suffix when cut.
    static std::string Truncate(std::string_view text, std::size_t length);

    // Every received server text passes here.
    void OnMessage(const net::ServerMessage& message, const std::string& text);
    // Replaces the lines with the history's, files the private ones by partner, and keeps the live
    // lines shown since the last rebuild at the end, leaving out those the history holds.
    void RebuildFromHistory(const ChatHistoryReply& reply);

private:
    struct RecentSend {
        std::string Text;
        std::int32_t Channel = 0;
        float SentAt = 0.0f;
        std::string LocalId;
    };

    // True when the message was a chat line (shown, dropped as an echo, or sent for history).
    bool HandlePushedMessage(const std::string& type, const ChatMessage& message);
    void AddIncoming(const ChatMessage& message, const std::string& text, std::int32_t channel);
    void AddLocalEcho(const std::string& text, std::int32_t channel);
    void PruneRecent();
    void AddLine(ui::ChatEntry entry);
    void LogSkippedRows(const std::vector<std::string>& skipped, const std::string& failure);
    void IndexLine(const ui::ChatEntry& entry, const std::string& own);
    // The other person of a private line as the line names them; nothing for a public line or
    // without a player name.
    static std::optional<std::string> OtherPerson(const ui::ChatEntry& entry, const std::string& own);
    // The same, nothing for an empty partner or the everyone text.
    static std::optional<std::string> PartnerOf(const ui::ChatEntry& entry, const std::string& own);
    void RebuildConversations(const std::string& own);
    ui::ChatEntry MakeEntry(std::string id, std::string time, std::string text, std::string sender,
        std::string senderDisplay, std::int32_t channel) const;
    std::string NextId(std::string_view format);

    net::ServerConnection& m_connection;
    const net::PlayerSession& m_session;
    engine::Subscriptions m_subscriptions;
    // Every line in display order: history first, then live lines.
    std::vector<ui::ChatEntry> m_allLines;
    // The lines shown live, the newest MaxLiveLines; they survive a rebuild.
    std::deque<ui::ChatEntry> m_liveLines;
    std::vector<ui::ChatEntry> m_publicLines;
    std::vector<ConversationSummary> m_conversations;
    std::unordered_map<std::string, std::vector<ui::ChatEntry>> m_linesByPartner;
    std::vector<ChatUser> m_users;
    std::vector<ui::ChatContact> m_contacts;
    std::unordered_map<std::string, std::string> m_userByDisplay;
    std::unordered_map<std::string, std::string> m_displayByUser;
    const std::vector<ui::ChatEntry> m_emptyLines;
    int m_loggedMessages = 0;
    std::vector<RecentSend> m_recentSends;
    std::uint32_t m_localSequence = 0;
    engine::Event<> m_changed;
    engine::Event<> m_messageReceived;
};

} // namespace chat
