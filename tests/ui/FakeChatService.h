/*
 * Backs the chat interface with plain public fields, so a test can set up what a panel reads and
 * inspect what it asked for. The list getters return references to those fields, so a reassigned
 * list shows at the next read. Sends and history requests are only recorded and leave the lists
 * and events untouched.
 */
#pragma once

#include "ui/ports/IChatService.h"

#include <map>
#include <string>
#include <vector>

namespace uitest {

// A chat service whose lists the test fills. Changing them raises nothing unless the test raises
// an event. Lines show their Rich text; a conversation line shows "key: " before it.
class FakeChatService final : public ui::IChatService {
public:
    // The defaulted comparison lets a test match the whole list of sent messages in one check.
    struct Sent {
        std::string text;
        std::string key;
        ui::ChatChannel channel = ui::ChatChannel::Private;
        bool operator==(const Sent&) const = default;
    };

    const std::vector<ui::ChatEntry>& Lines() const override { return lines; }
    const std::vector<ui::ChatContact>& Contacts() const override { return contacts; }
    const std::vector<ui::ChatEntry>& FeedLines() const override { return feed; }
    const std::vector<ui::ChatConversation>& Conversations() const override { return conversations; }
    engine::Event<>& LinesChanged() override { return linesChanged; }
    engine::Event<>& ConversationsChanged() override { return conversationsChanged; }
    engine::Event<>& MessageReceived() override { return received; }
    void RequestHistory() override { ++historyRequests; }
    void Send(const std::string& text, const std::string& key, ui::ChatChannel channel) override
    {
        sent.push_back({text, key, channel});
    }
    std::string DisplayText(std::string_view rich) const override { return std::string(rich); }
    const std::vector<ui::ChatEntry>& ConversationLines(std::string_view key) const override
    {
        // Uses find because operator[] would insert the missing key and is not available in a
        // const method.
        const auto found = byKey.find(std::string(key));
        return found == byKey.end() ? m_none : found->second;
    }
    std::string LineForConversation(const ui::ChatEntry& line, std::string_view key) const override
    {
        return std::string(key) + ": " + line.Rich;
    }
    std::string_view ChannelTag(ui::ChatChannel channel) const override
    {
        // Static storage keeps the returned views valid after the call.
        static const std::string tags[] {"Private", "Duel", "Trade", "Guild"};
        const auto index = static_cast<std::size_t>(channel);
        // A negative channel turns into a huge unsigned index, so it gets "?" just like 4 and
        // above.
        return index < 4 ? std::string_view(tags[index]) : std::string_view("?");
    }
    std::string_view KindLabel(std::int32_t kind) const override
    {
        static const std::string labels[] {"Chat", "Duel chat", "Trade chat", "Guild chat"};
        // Kind 2 gives "Trade chat"; 0, negative kinds and anything above 3 all give "Chat".
        return kind >= 1 && kind <= 3 ? std::string_view(labels[kind]) : std::string_view(labels[0]);
    }

    // Lines whose Rich text is each of the texts.
    static std::vector<ui::ChatEntry> Texts(const std::vector<std::string>& texts)
    {
        std::vector<ui::ChatEntry> made;
        for (const std::string& text : texts)
            made.push_back(ui::ChatEntry {.Text = text, .Rich = text});
        return made;
    }

    std::vector<ui::ChatEntry> lines;
    std::vector<ui::ChatEntry> feed;
    std::vector<ui::ChatContact> contacts;
    std::vector<ui::ChatConversation> conversations;
    std::map<std::string, std::vector<ui::ChatEntry>> byKey;
    engine::Event<> linesChanged;
    engine::Event<> conversationsChanged;
    engine::Event<> received;
    std::vector<Sent> sent;
    int historyRequests = 0;

private:
    // The answer for unknown keys. It is a member because ConversationLines returns a reference,
    // which a local could not back.
    const std::vector<ui::ChatEntry> m_none;
};

} // namespace uitest
