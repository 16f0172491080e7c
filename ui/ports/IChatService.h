#pragma once

#include "engine/core/Event.h"
#include "ui/model/ChatChannel.h"
#include "ui/model/ChatContact.h"
#include "ui/model/ChatEntry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The chat service as the chat panels see it: the lines, contacts and conversations to show,
// sending, and the channel labels. The chat subsystem implements it. Main thread only; every
// event is raised on the main thread.
class IChatService {
public:
    virtual ~IChatService() = default;

    // Every line, oldest first (the chat window's rows).
    virtual const std::vector<ChatEntry>& Lines() const = 0;
    // The people the player can write to, in the service's order.
    virtual const std::vector<ChatContact>& Contacts() const = 0;
    // The lines addressed to everyone, oldest first: what shows while no conversation is chosen.
    virtual const std::vector<ChatEntry>& FeedLines() const = 0;
    // The private conversations, newest first.
    virtual const std::vector<ChatConversation>& Conversations() const = 0;
    // Raised when a line was added or the lists were rebuilt.
    virtual engine::Event<>& LinesChanged() = 0;
    // Raised when the conversations and contacts were rebuilt.
    virtual engine::Event<>& ConversationsChanged() = 0;
    // Raised once per chat message that arrives (new chat activity).
    virtual engine::Event<>& MessageReceived() = 0;
    // Asks the server for the whole history.
    virtual void RequestHistory() = 0;
    // Sends one line to the conversation's partner, or on the channel when the key is empty.
    // Callers pass a trimmed text that is not blank. The caller does not wait for a result.
    virtual void Send(const std::string& text, const std::string& conversationKey, ChatChannel channel) = 0;
    // The rich text to show for a line's display string (ChatEntry::Rich). What another player
    // typed is escaped in it already (the sprite tags of the sprite buttons still show).
    virtual std::string DisplayText(std::string_view rich) const = 0;
    // The lines exchanged with one partner, oldest first; empty for an unknown key.
    virtual const std::vector<ChatEntry>& ConversationLines(std::string_view key) const = 0;
    // The rich text of a line shown inside the conversation with the partner.
    virtual std::string LineForConversation(const ChatEntry& line, std::string_view key) const = 0;
    // The channel's tab label; a fallback label for an id that no channel has.
    virtual std::string_view ChannelTag(ChatChannel channel) const = 0;
    // The placeholder label of message kinds 1 to 3, a fourth for any other kind.
    virtual std::string_view KindLabel(std::int32_t kind) const = 0;
};

} // namespace ui
