/*
 * Drives the chat service over a real loopback connection and checks what it shows, announces,
 * logs and sends back. Server messages go out as JSON through Push and reach the service while
 * Pump runs, so a test waits for a visible effect before it asserts; what the service sent is read
 * back from the server's received texts. The counters for changed lines and received messages
 * separate a message that was handled from one that added a line. Tests that push must connect
 * first, while the formatting and line cap tests work without a connection.
 */
#include "chat/ChatService.h"
#include "engine/core/Subscription.h"

#include "chat/ChatChannelTable.h"
#include "chat/ChatMessage.h"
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
    // The base class is complete before the members here are built, so the connection already
    // exists when the service takes it. Initialize comes before the counters are attached, so they
    // count only what happens after setup.
    ChatServiceTest()
    {
        chat.Initialize();
        subscriptions += chat.LinesChanged().Add([this] { ++changed; });
        subscriptions += chat.MessageReceived().Add([this] { ++received; });
    }
    // Dispose runs in the destructor body, while the session, the subscriptions and the base
    // class's connection are all still alive.
    ~ChatServiceTest() override { chat.Dispose(); }

    // The same constant is both the value of the type member and the key that holds the line's
    // text. A test that overwrites that key therefore changes the text and leaves the message type
    // as it was.
    static json Pushed(std::string text, std::string channel, std::string sender, std::string display)
    {
        return {{TextConstants::MemberType, TextConstants::MessageType}, {TextConstants::MessageType, std::move(text)},
            {TextConstants::ChatChannelKey, std::move(channel)}, {TextConstants::ChatSenderKey, std::move(sender)},
            {TextConstants::ChatSenderDisplayKey, std::move(display)}, {TextConstants::ChatTimeKey, "12:30"}};
    }

    void Push(const json& message) { server.Latest()->Send(message.dump()); }

    // Asks for one text more than the index, so that the wanted one is included. If fewer texts
    // come back, the result is a null JSON value and not an access past the end.
    json SentText(std::size_t index)
    {
        const auto texts = ServerTexts(index + 1);
        return index < texts.size() ? json::parse(texts[index]) : json();
    }

    // Declared first so that logging is captured before the service is built and until after it is
    // destroyed.
    engine::LogCapture log;
    // The service tells the player's own lines by this name: a push whose sender is "me" can be
    // the copy of a line sent here, and "me" is left out of the contacts.
    net::PlayerSession session {"me"};
    chat::ChatService chat {*connection, session};
    int changed = 0;
    int received = 0;
    // Declared last and so destroyed first: the handlers are detached before the counters they
    // increment and the service they listen to go away.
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
    // Only the text is spoiled. The type member still says this is a chat message, so the service
    // accepts it as its own and fails while reading it.
    malformed[TextConstants::MessageType] = 5; // the line's text is a number
    Push(malformed);
    // Messages arrive in order: once this one is shown, the malformed one was handled.
    Push(Pushed("after", "trade", "ann", "Ann"));
    ASSERT_TRUE(Pump([this] { return !chat.Lines().empty(); }));

    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::ChatMessageUnreadableLog));
    ASSERT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(chat.Lines()[0].Text, "after");
    // The malformed message raised no event at all; the count comes from the line that followed
    // it.
    EXPECT_EQ(received, 1);
}

TEST_F(ChatServiceTest, SendingCutsAtTheLastWholeCharacterAndShowsTheLineAtOnce)
{
    ConnectAndWait();
    chat.Send("   ", std::nullopt, 1); // blank: not sent
    // 251 characters, the last two of two bytes each.
    const std::string text = std::string(249, 'a') + "\xC3\xA9" + "\xC3\xBC";
    chat.Send(text, std::nullopt, 1);

    // The long line is the first text the server got, which also shows that the blank one before
    // it was never sent.
    const json sent = SentText(0);
    EXPECT_EQ(sent[TextConstants::MemberType], TextConstants::MessageType);
    EXPECT_EQ(sent[TextConstants::ChatSendTextMember], std::string(249, 'a') + "\xC3\xA9");
    EXPECT_EQ(sent[TextConstants::ChatSendChannelMember], std::string(*chat::ChatChannelTable::NameById(1)));
    EXPECT_FALSE(sent.contains(TextConstants::ChatSendTargetMember));
    ASSERT_EQ(chat.Lines().size(), 1u) << "the player's own channel line shows before the server's copy";
    EXPECT_EQ(chat.Lines()[0].SenderDisplay, TextConstants::ChatSelfName);
    // One change for the line shown locally, and none for the blank one.
    EXPECT_EQ(changed, 1);
}

TEST_F(ChatServiceTest, TheServersCopyOfAnOwnLineAddsNoSecondLine)
{
    // The server answers the client's line with a copy that names the player as sender, as it
    // would when sending the line to the whole channel.
    server.On(TextConstants::MessageType).Reply(Pushed("ping", "duel", "me", "Me").dump());
    ConnectAndWait();
    chat.Send("ping", std::nullopt, 1);
    // The copy adds no line, so the received counter is the only sign that it has arrived and been
    // handled. Asserting earlier would pass without testing anything.
    ASSERT_TRUE(Pump([this] { return received == 1; }));

    EXPECT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(changed, 1) << "only the local line changed the lines";
}

TEST_F(ChatServiceTest, HistoryBringsPartnersAndALineToOneGoesToThem)
{
    ConnectAndWait();
    // A user row holds the name, the display name, four numbers and an extra text. A line row
    // holds the id, time, text, sender, sender's display name, target and target's display name,
    // and a target of "-" marks a public line.
    Push({{TextConstants::MemberType, TextConstants::MessageTypeChat},
        {TextConstants::ChatUsersMember, {{"ann", "Ann", 0, 0, 0, 0, "friend"}, {"me", "Me", 0, 0, 0, 0, ""}}},
        {TextConstants::ChatLinesMember, {{"2", "10:01", "newer", "ann", "Ann", "-", ""},
                                             {"1", "10:00", "older", "me", "Me", "ann", "Ann"}}}});
    ASSERT_TRUE(Pump([this] { return !chat.Contacts().empty(); }));

    EXPECT_EQ(chat.Contacts(), (std::vector<ui::ChatContact> {{"ann", "Ann", "friend"}})) << "the player is no partner";
    ASSERT_EQ(chat.Lines().size(), 2u);
    EXPECT_EQ(chat.Lines()[0].Text, "older") << "the table lists the newest line first";
    EXPECT_EQ(chat.FindUserName("Ann"), "ann");
    EXPECT_EQ(chat.FindUserName("Nobody"), std::nullopt);

    // Channel 1 is passed as well, but the target takes precedence and the channel is left out of
    // the message.
    chat.Send("hi", chat.FindUserName("Ann"), 1);
    const json sent = SentText(0);
    EXPECT_EQ(sent[TextConstants::ChatSendTargetMember], "ann");
    EXPECT_FALSE(sent.contains(TextConstants::ChatSendChannelMember)) << "a line to a person names no channel";
    // The request for the history goes out right after the line, as the second text. It is how the
    // player gets to see a line to a person, since none is added locally.
    EXPECT_EQ(SentText(1)[TextConstants::MemberType], TextConstants::MessageTypeChat)
        << "the history brings the line back";
    EXPECT_EQ(chat.Lines().size(), 2u) << "no local line for a line to a person";
}

// The world's messages on the same connection: the object list shares the history's sub-type,
// and the envelopes carry their sub-command in a list payload.
TEST_F(ChatServiceTest, TheWorldsMessagesNeitherEmptyTheChatNorAskForTheHistory)
{
    int histories = 0;
    subscriptions += chat.HistoryLoaded.Add([&] { ++histories; });
    ConnectAndWait();
    Push({{TextConstants::MemberType, TextConstants::MessageTypeChat},
        {TextConstants::ChatLinesMember, {{"1", "10:00", "kept", "ann", "Ann", "-", ""}}}});
    ASSERT_TRUE(Pump([&] { return histories == 1; }));
    // Taken before the world's messages are pushed, so that the comparison at the end counts only
    // what they made the client send.
    const std::size_t sent = server.ReceivedTexts().size();

    // Builds a message of the chat's own type that has a list payload where a chat line would have
    // its text. That payload is what tells the service to leave the message alone.
    const auto envelope = [](json entry) {
        return json {{TextConstants::MemberType, TextConstants::MessageType}, {TextConstants::MemberTargetId, "ann"},
            {TextConstants::ListPayloadMember, {{TextConstants::ListValueMember, json::array({std::move(entry)})}}}};
    };
    // The first message has the sub-type of a history but brings world rows and no chat lines, so
    // taking it for a history would replace "kept" with nothing. The other two are envelopes with
    // different sub-commands.
    const json worldMessages[] = {
        {{TextConstants::MemberType, TextConstants::RegionType}, {TextConstants::MemberStatus, TextConstants::StatusOk},
            {TextConstants::MemberKind, TextConstants::MessageTypeChat},
            {TextConstants::WorldRowsMember, {{"ann", "Ann", 0, 4, 0, 0, ""}}}},
        envelope({{TextConstants::MemberSubCommand, TextConstants::MessageTypeUnit2},
            {"ownPosition", {"8", "0", "2474"}}, {"targetPosition", {"5", "0", "2476"}}}),
        envelope({{TextConstants::MemberSubCommand, TextConstants::MessageTypeWorld7}, {TextConstants::MemberValue, 7}}),
    };
    for (const json& message : worldMessages)
        Push(message);
    // Messages arrive in order: once this line is shown, the world's were handled.
    Push(Pushed("after", "trade", "bob", "Bob"));
    ASSERT_TRUE(Pump([this] { return !chat.Lines().empty() && chat.Lines().back().Text == "after"; }));

    ASSERT_EQ(chat.Lines().size(), 2u) << "the object list is no history";
    EXPECT_EQ(chat.Lines()[0].Text, "kept");
    EXPECT_EQ(histories, 1);
    EXPECT_EQ(received, 1) << "only the chat line was chat";
    // The marker travels on the same connection after anything the service might have sent. Once
    // the server has it, a history request would have arrived too and raised the count by more
    // than one.
    ASSERT_TRUE(SendMarkerAndWait());
    EXPECT_EQ(server.ReceivedTexts().size(), sent + 1) << "nothing but the marker was sent";
}

// What still is the chat's: a history under another type when it brings its lines, and an
// envelope that carries neither a text nor a list payload.
TEST_F(ChatServiceTest, AHistoryByItsSubTypeAndABareEnvelopeAreStillTheChats)
{
    int histories = 0;
    subscriptions += chat.HistoryLoaded.Add([&] { ++histories; });
    ConnectAndWait();
    Push({{TextConstants::MemberType, TextConstants::RegionType}, {TextConstants::MemberKind, TextConstants::MessageTypeChat},
        {TextConstants::ChatLinesMember, {{"1", "10:00", "by sub-type", "ann", "Ann", "-", ""}}}});
    ASSERT_TRUE(Pump([&] { return histories == 1; }));
    ASSERT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(chat.Lines()[0].Text, "by sub-type");

    // With neither a text nor a list payload there is no line to show, yet the message is
    // announced and answered with a history request.
    Push({{TextConstants::MemberType, TextConstants::MessageType}, {TextConstants::MemberStatus, TextConstants::StatusOk}});
    ASSERT_TRUE(Pump([this] { return received == 1; }));
    EXPECT_EQ(json::parse(ServerTexts(1).back())[TextConstants::MemberType], TextConstants::MessageTypeChat)
        << "an envelope the chat cannot place asks for the history";
}

// Both the typed text and the sender's display name are made literal, while the sprite tag and the
// label from the channel table must come through unchanged. The neutralising therefore has to
// leave those two parts alone.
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

// A null argument leaves its member out of the reply altogether, which is not the same as sending
// an empty table. The rebuild test uses this for a reply without lines.
json HistoryReply(json users, json lines)
{
    json reply {{TextConstants::MemberType, TextConstants::MessageTypeChat}};
    if (!users.is_null())
        reply[std::string(TextConstants::ChatUsersMember)] = std::move(users);
    if (!lines.is_null())
        reply[std::string(TextConstants::ChatLinesMember)] = std::move(lines);
    return reply;
}

TEST_F(ChatServiceTest, TheServersCopyIsDroppedWithinEightSecondsOneForOne)
{
    ConnectAndWait();
    struct Case {
        int secondsLater;
        std::size_t added;
    };
    // The clock runs a second a step; a copy 8.0 s after its send is still within the window.
    for (const Case c : { Case { 5, 0 }, Case { 8, 0 }, Case { 9, 1 } }) {
        SCOPED_TRACE(c.secondsLater);
        // The counters run on through all the cases, so each case compares with its own starting
        // value.
        const int before = received;
        chat.Send("ping", std::nullopt, 1);
        // Read after the send, so the line shown locally is already counted and only the server's
        // copy can add to it.
        const std::size_t shown = chat.Lines().size();
        StepSeconds(c.secondsLater);
        Push(Pushed("ping", "duel", "me", "Me"));
        ASSERT_TRUE(Pump([&] { return received == before + 1; })) << "the copy is announced either way";
        EXPECT_EQ(chat.Lines().size(), shown + c.added);
    }
    // Two identical sends are matched by their two copies, newest first.
    chat.Send("twice", std::nullopt, 1);
    chat.Send("twice", std::nullopt, 1);
    const std::size_t shown = chat.Lines().size();
    const int before = received;
    // Each remembered send cancels one copy and is then used up. Three copies against two sends
    // leave one over, which becomes a new line.
    Push(Pushed("twice", "duel", "me", "Me"));
    Push(Pushed("twice", "duel", "me", "Me"));
    Push(Pushed("twice", "duel", "me", "Me"));
    ASSERT_TRUE(Pump([&] { return received == before + 3; }));
    EXPECT_EQ(chat.Lines().size(), shown + 1) << "the two copies are dropped, the third is a new line";
}

TEST_F(ChatServiceTest, SendingToAPersonOrChannelZeroAsksForTheHistoryAndShowsNothing)
{
    ConnectAndWait();
    chat.Send("   ", std::nullopt, 1);
    chat.Send("to ann", std::string("ann"), 2);
    chat.Send("nowhere", std::nullopt, 0);
    // Each of the two lines that are sent is followed by a history request, which gives the order:
    // the line to ann, a request, the line on channel 0, a request. A blank line that slipped
    // through would shift them all.
    const auto texts = ServerTexts(4);
    ASSERT_EQ(texts.size(), 4u) << "the blank line is not sent";
    EXPECT_FALSE(json::parse(texts[0]).contains(TextConstants::ChatSendChannelMember));
    EXPECT_EQ(json::parse(texts[1])[TextConstants::MemberType], TextConstants::MessageTypeChat);
    EXPECT_FALSE(json::parse(texts[2]).contains(TextConstants::ChatSendChannelMember)) << "channel 0 has no name";
    EXPECT_EQ(json::parse(texts[3])[TextConstants::MemberType], TextConstants::MessageTypeChat);
    EXPECT_TRUE(chat.Lines().empty());
}

TEST_F(ChatServiceTest, PushedMessagesAreClassifiedByChannelKindAndCode)
{
    ConnectAndWait();
    struct Case {
        const char* why;
        json message;
        bool shown;
        std::int32_t channel;
    };
    // The base message names a channel that does not exist, so only the member merged in by the
    // case can place the line.
    auto pushed = [](json extra) {
        json message = Pushed("line", "nowhere", "bob", "Bob");
        message.update(extra);
        return message;
    };
    // 1036 is 1020 plus one step of 16 and gives channel 2, while 1037 falls between steps and
    // places nothing. A code may also arrive as text. "clan" is known as an alias but not as a
    // kind name, so it is enough to make the line live but does not choose its channel.
    const Case cases[] = {
        { "a series code", pushed({ { TextConstants::ChatCodeKey, 1036 } }), true, 2 },
        { "a code off the series", pushed({ { TextConstants::ChatCodeKey, 1037 } }), false, 0 },
        { "the first channel's code as text", pushed({ { TextConstants::ChatCodeKey, "2147483647" } }), true, 1 },
        { "a kind key", pushed({ { TextConstants::ChatKindKey, "GuildChat" } }), true, 3 },
        { "the alternative kind", pushed({ { TextConstants::ChatAltKindKey, "tradechat" } }), true, 2 },
        { "an alias as the kind: live, but on channel 0", pushed({ { TextConstants::ChatKindKey, "clan" } }), true, 0 },
        { "nothing that places it", pushed(json::object()), false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::size_t lines = chat.Lines().size();
        // Read before the push, so the history request caused by this case, if there is one, is
        // the next text after this many.
        const std::size_t sent = server.ReceivedTexts().size();
        const int before = received;
        Push(c.message);
        // The message is announced whether or not it can be placed, which makes the counter a wait
        // condition that works for both outcomes.
        ASSERT_TRUE(Pump([&] { return received == before + 1; }));
        ASSERT_EQ(chat.Lines().size(), lines + (c.shown ? 1 : 0));
        if (c.shown)
            EXPECT_EQ(chat.Lines().back().Channel, c.channel);
        else
            EXPECT_EQ(json::parse(ServerTexts(sent + 1).back())[TextConstants::MemberType], TextConstants::MessageTypeChat)
                << "what cannot be placed asks for the history";
    }
}

TEST_F(ChatServiceTest, OnlyTheFirstEightMessagesAreLoggedAndLongTextsAreCut)
{
    ConnectAndWait();
    const std::string longText(130, 'x');
    // The long text goes first so that it falls within the eight messages that are logged. All ten
    // are still announced; the limit applies to the log alone.
    for (int i = 0; i < 10; ++i)
        Push(Pushed(i == 0 ? longText : "line", "duel", "bob", "Bob"));
    ASSERT_TRUE(Pump([this] { return received == 10; }));
    const auto lines = log.Messages(engine::LogType::Info);
    const auto logged = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Chat line:");
    });
    EXPECT_EQ(logged, 8);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, std::string(120, 'x') + std::string(TextConstants::TextSuffix)));
    // A run of 121 letters would mean the cut came too late; together with the check above it puts
    // the cut at exactly 120.
    EXPECT_FALSE(log.Contains(engine::LogType::Info, std::string(121, 'x')));
    EXPECT_EQ(chat::ChatService::Truncate("ééé", 2), "éé" + std::string(TextConstants::TextSuffix)) << "whole characters";
}

TEST_F(ChatServiceTest, TheLiveLineCapDropsTheOldestLiveLineOnly)
{
    // Nothing is connected here. A line sent to a channel is shown locally at once, so the list
    // fills up without a server.
    for (int i = 0; i < 201; ++i)
        chat.Send("line " + std::to_string(i), std::nullopt, 2);
    // The cap does not shorten the visible list, which still holds all 201 lines. It limits the
    // live lines kept for a rebuild, and so shows only after the next one.
    EXPECT_EQ(chat.Lines().size(), 201u);
    chat.RebuildFromHistory(chat::ChatHistoryReply {});
    ASSERT_EQ(chat.Lines().size(), 200u) << "the rebuild keeps the 200 live lines";
    EXPECT_EQ(chat.Lines().front().Text, "line 1");
}

TEST_F(ChatServiceTest, AHistoryRebuildFilesLinesConversationsAndUsers)
{
    ConnectAndWait();
    chat.Send("live one", std::nullopt, 2);
    int loaded = 0;
    subscriptions += chat.HistoryLoaded.Add([&loaded] { ++loaded; });
    // Only ann's row survives: "me" is the player, and cid has a letter in a cell that must be a
    // number.
    const json users = { { "ann", "Ann", 1, 2, 3, 4, "friend" }, { "me", "Me", 0, 0, 0, 0, "" }, { "cid", "Cid", "x", 0, 0, 0, "" } };
    // The rows run from newest to oldest, the reverse of the order in which the service shows
    // them. Of the five, the short one is skipped and the other four are kept.
    const json lines = {
        { "3", "10:03", "[trade] newest", "ann", "Ann", "-", "" },
        { "2", "10:02", "to ann", "me", "Me", "ann", "Annie" },
        { "short", "row" }, // fewer than seven cells: skipped alone
        { "1", "10:01", "between others", "bob", "Bob", "cid", "Cid" },
        { "0", "10:00", "from ann", "ann", "Ann", "me", "Me" },
    };
    Push(HistoryReply(users, lines));
    ASSERT_TRUE(Pump([&] { return loaded == 1; }));

    std::vector<std::string> texts;
    for (const auto& line : chat.Lines())
        texts.push_back(line.Text);
    // The history comes first, turned round to run from oldest to newest, and live lines that it
    // does not contain follow at the end.
    EXPECT_EQ(texts, (std::vector<std::string> { "from ann", "between others", "to ann", "[trade] newest", "live one" }));
    EXPECT_EQ(chat.Lines()[3].Channel, 2) << "a public history line takes the channel of its prefix";
    EXPECT_EQ(chat.PublicLines().size(), 2u) << "the public history line and the live line";
    // A conversation is filed under the other party, whichever side the player is on: "to ann"
    // through its target and "from ann" through its sender. Both end up under the key "ann".
    ASSERT_EQ(chat.Conversations().size(), 1u) << "the line between two others is in no conversation";
    EXPECT_EQ(chat.Conversations()[0].Key, "ann");
    // The two rows disagree about the name. "Annie" stands in the row of 10:02, the later one,
    // which also supplies the last time; the row of 10:00 says "Ann".
    EXPECT_EQ(chat.Conversations()[0].Label, "Annie") << "the history's name, not the users table's";
    EXPECT_EQ(chat.Conversations()[0].LastTime, "10:02");
    EXPECT_EQ(chat.ConversationWith("ann").size(), 2u);
    EXPECT_TRUE(chat.ConversationWith("nobody").empty());
    ASSERT_EQ(chat.Users().size(), 1u) << "the player's row and the row with a non-numeric cell are left out";
    EXPECT_EQ(chat.Users()[0].Extra, "friend");
    EXPECT_EQ(chat.FindUserName("Ann"), "ann");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::ChatHistoryRowSkippedLog));

    // A second rebuild from the same history shows no line twice; a history that holds the live
    // line shows it once, as the history has it.
    Push(HistoryReply(users, lines));
    ASSERT_TRUE(Pump([&] { return loaded == 2; }));
    EXPECT_EQ(chat.Lines().size(), 5u);
    EXPECT_EQ(chat.Lines().back().Text, "live one") << "a history without the live line keeps it";
    json withLive = lines;
    // Inserted at the front, because the newest row comes first in the table.
    withLive.insert(withLive.begin(), json { "4", "10:04", "live one", "me", "Me", "-", "" });
    Push(HistoryReply(users, withLive));
    ASSERT_TRUE(Pump([&] { return loaded == 3; }));
    texts.clear();
    for (const auto& line : chat.Lines())
        texts.push_back(line.Text);
    EXPECT_EQ(texts, (std::vector<std::string> { "from ann", "between others", "to ann", "[trade] newest", "live one" }));
    EXPECT_EQ(chat.Lines().back().Id, "4") << "the history's copy, not the live one";

    // A reply without a lines table still rebuilds the users and raises both events.
    const int changesBefore = changed;
    Push(HistoryReply(users, nullptr));
    ASSERT_TRUE(Pump([&] { return loaded == 4; }));
    // The conversations are built anew from each reply, so a reply without lines leaves none,
    // while the users table it does carry is still read.
    EXPECT_TRUE(chat.Conversations().empty());
    EXPECT_EQ(chat.Users().size(), 1u);
    EXPECT_GT(changed, changesBefore);
}

TEST_F(ChatServiceTest, PlainLinesAndSanitize)
{
    // The player's own line is shown as "You" whatever its display name says, and its partner is
    // the target. The second entry has an empty display name, shown as "?", and no target, so it
    // has no partner although its sender is known.
    ui::ChatEntry mine { "1", "10:00", "hi", "me", "Me", std::string("ann"), "Ann", 0, {} };
    ui::ChatEntry nameless { "2", "10:01", "yo", "bob", "", std::nullopt, "", 0, {} };
    EXPECT_EQ(chat.PlainLine(mine), "[10:00] You: hi");
    EXPECT_EQ(chat.PlainLine(nameless), "[10:01] ?: yo");
    EXPECT_EQ(chat.PartnerOfEntry(mine), "ann");
    EXPECT_EQ(chat.PartnerOfEntry(nameless), std::nullopt);
    // A carriage return with its line feed becomes a single space, as do a lone line feed and a
    // tab. Double quotes turn into single ones and a backslash into a slash.
    EXPECT_EQ(chat::ChatService::Sanitize("a\r\nb\n\"c\"\td\\e"), "a b 'c' d/e");
    EXPECT_EQ(chat::ChatService::Sanitize(""), "");
}

} // namespace
