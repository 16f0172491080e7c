#include "chat/ChatService.h"
#include "engine/core/Subscription.h"

#include "chat/ChatChannelTable.h"
#include "chat/TextConstantsChat.h"
#include "engine/core/Log.h"
#include "net/PlayerSession.h"
#include "net/TextConstantsNet.h"

#include "tests/net/LoopbackWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The chat service on a real connection to the loopback game server, signed in as "me", with
// counters on both of its events.
class ChatServiceTest : public nettest::LoopbackWorld {
protected:
    ChatServiceTest()
    {
        chat.Initialize();
        subscriptions += chat.Changed().Add([this] { ++changed; });
        subscriptions += chat.MessageReceived().Add([this] { ++received; });
    }
    ~ChatServiceTest() override { chat.Dispose(); }

    static json Pushed(std::string text, std::string channel, std::string sender, std::string display)
    {
        return {{TextConstants::MemberType, TextConstants::MessageType}, {TextConstants::MessageType, std::move(text)},
            {TextConstants::ChatChannelKey, std::move(channel)}, {TextConstants::ChatSenderKey, std::move(sender)},
            {TextConstants::ChatSenderDisplayKey, std::move(display)}, {TextConstants::ChatTimeKey, "12:30"}};
    }

    void Push(const json& message) { server.Latest()->Send(message.dump()); }

    json SentText(std::size_t index)
    {
        const auto texts = ServerTexts(index + 1);
        return index < texts.size() ? json::parse(texts[index]) : json();
    }

    engine::LogCapture log;
    net::PlayerSession session {"me"};
    chat::ChatService chat {*connection, session};
    int changed = 0;
    int received = 0;
    engine::Subscriptions subscriptions;
};

TEST_F(ChatServiceTest, APushedLineBecomesALineAndIsAnnouncedOnce)
{
    ConnectAndWait();
    Push(Pushed("hello there", std::string(TextConstants::ChatName2), "ann", "Ann"));
    ASSERT_TRUE(Pump([this] { return !chat.Lines().empty(); }));

    ASSERT_EQ(chat.Lines().size(), 1u);
    const ui::ChatEntry& line = chat.Lines()[0];
    EXPECT_EQ(line.Text, "hello there");
    EXPECT_EQ(line.Sender, "ann");
    EXPECT_EQ(line.SenderDisplay, "Ann");
    EXPECT_EQ(line.Time, "12:30");
    EXPECT_EQ(line.Channel, 2);
    EXPECT_TRUE(line.IsEmptyOrDefault()) << "a channel line is addressed to everyone";
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "hello there"));
}

TEST_F(ChatServiceTest, AnUnreadableChatMessageIsLoggedAndShowsNothing)
{
    ConnectAndWait();
    json malformed = Pushed("x", "trade", "ann", "Ann");
    malformed[TextConstants::MessageType] = 5; // the line's text is a number
    Push(malformed);
    // Messages arrive in order: once this one is shown, the malformed one was handled.
    Push(Pushed("after", "trade", "ann", "Ann"));
    ASSERT_TRUE(Pump([this] { return !chat.Lines().empty(); }));

    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::ChatMessageUnreadableLog));
    ASSERT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(chat.Lines()[0].Text, "after");
    EXPECT_EQ(received, 1);
}

TEST_F(ChatServiceTest, SendingCutsAtTheLastWholeCharacterAndShowsTheLineAtOnce)
{
    ConnectAndWait();
    chat.Send("   ", std::nullopt); // blank: not sent
    // 251 characters, the last two of two bytes each.
    const std::string text = std::string(249, 'a') + "\xC3\xA9" + "\xC3\xBC";
    chat.Send(text, std::nullopt);

    const json sent = SentText(0);
    EXPECT_EQ(sent[TextConstants::MemberType], TextConstants::MessageType);
    EXPECT_EQ(sent[TextConstants::ChatSendTextMember], std::string(249, 'a') + "\xC3\xA9");
    EXPECT_EQ(sent[TextConstants::ChatSendChannelMember], std::string(*chat::ChatChannelTable::NameById(1)));
    EXPECT_FALSE(sent.contains(TextConstants::ChatSendTargetMember));
    ASSERT_EQ(chat.Lines().size(), 1u) << "the player's own channel line shows before the server's copy";
    EXPECT_EQ(chat.Lines()[0].SenderDisplay, TextConstants::ChatSelfName);
    EXPECT_EQ(changed, 1);
}

TEST_F(ChatServiceTest, TheServersCopyOfAnOwnLineAddsNoSecondLine)
{
    server.On(TextConstants::MessageType).Reply(Pushed("ping", "duel", "me", "Me").dump());
    ConnectAndWait();
    chat.Send("ping", std::nullopt);
    ASSERT_TRUE(Pump([this] { return received == 1; }));

    EXPECT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(changed, 1) << "only the local line changed the lines";
}

TEST_F(ChatServiceTest, HistoryBringsPartnersAndALineToOneGoesToThem)
{
    ConnectAndWait();
    Push({{TextConstants::MemberType, TextConstants::MessageTypeChat},
        {TextConstants::ChatUsersMember, {{"ann", "Ann", 0, 0, 0, 0, "friend"}, {"me", "Me", 0, 0, 0, 0, ""}}},
        {TextConstants::ChatLinesMember, {{"2", "10:01", "newer", "ann", "Ann", "-", ""},
                                             {"1", "10:00", "older", "me", "Me", "ann", "Ann"}}}});
    ASSERT_TRUE(Pump([this] { return !chat.Partners().empty(); }));

    EXPECT_EQ(chat.Partners(), (std::vector<ui::ChatPartner> {{"ann", "Ann", "friend"}})) << "the player is no partner";
    ASSERT_EQ(chat.Lines().size(), 2u);
    EXPECT_EQ(chat.Lines()[0].Text, "older") << "the table lists the newest line first";
    EXPECT_EQ(chat.FindPartnerId("Ann"), "ann");
    EXPECT_EQ(chat.FindPartnerId("Nobody"), std::nullopt);

    chat.Send("hi", chat.FindPartnerId("Ann"));
    const json sent = SentText(0);
    EXPECT_EQ(sent[TextConstants::ChatSendTargetMember], "ann");
    EXPECT_FALSE(sent.contains(TextConstants::ChatSendChannelMember)) << "a line to a person names no channel";
    EXPECT_EQ(SentText(1)[TextConstants::MemberType], TextConstants::MessageTypeChat)
        << "the history brings the line back";
    EXPECT_EQ(chat.Lines().size(), 2u) << "no local line for a line to a person";
}

TEST_F(ChatServiceTest, FormatLineKeepsWhatOthersTypedLiteral)
{
    ui::ChatEntry line;
    line.Time = "09:15";
    line.Text = "<color=red>hi</color> <sprite=12>";
    line.SenderDisplay = "<b>Ann";
    line.Channel = 3;
    const std::string rich = chat.FormatLine(line);

    EXPECT_EQ(rich.find("<color=red>"), std::string::npos);
    EXPECT_EQ(rich.find("<b>"), std::string::npos);
    EXPECT_NE(rich.find("<sprite=12>"), std::string::npos) << "the sprite buttons' tags still show";
    EXPECT_NE(rich.find(chat::ChatChannelTable::StyledLabel(3)), std::string::npos) << "the client's own label stays";
}

} // namespace
