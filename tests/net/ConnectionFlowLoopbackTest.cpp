/*
 * Runs the connection flow against a loopback server and checks what the player sees and what the
 * server receives. A test scripts the server's reply, connects and sends the login; the fixture's
 * handler hands each parsed text to the flow together with that login. The outcome is then read
 * from the fake screens, dialogs and player state and from the texts that reached the server.
 * Waits are driven by stepping seconds, and a condition on the count of received texts tells when
 * a reply has come in.
 */
#include "net/PlayerSession.h"
#include "net/ConnectionFlowController.h"
#include "engine/core/Subscription.h"

#include "net/ExternalLinkButtons.h"
#include "net/JsonHelper.h"
#include "net/TextConstantsConnection.h"
#include "net/TextConstantsGate.h"
#include "net/requests/ConfigAckRequest.h"

#include "engine/core/GameObject.h"
#include "foundation/TextConstantsFoundation.h"
#include "foundation/logging/DebugLogBuffer.h"

#include "tests/net/LoopbackWorld.h"
#include "tests/net/RoutingStack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace {

using namespace std::chrono_literals;
using net::ScreenRole;

// An empty component: the flow's constructor takes a reference to an engine behaviour, and the
// tests need nothing more from it.
class Host : public engine::Behaviour { };

// The connection flow as the world controller drives it: every received text goes to
// OnLoginReply with the login that was sent. The dispatcher listens too, so that a failed login
// reply is seen to reach the player in one way only.
class ConnectionFlowLoopbackTest : public nettest::LoopbackWorld {
protected:
    ConnectionFlowLoopbackTest()
        : host(engine::GameObject::Create("host").AddComponent<Host>())
    {
        MakeFlow(2);
        // The handler looks up flow and login at each call, so a test may replace the flow or
        // change the login after this point without subscribing again.
        subscriptions += connection->MessageReceived.Add([this](const std::string& text) {
            // Counted before parsing, so a text that does not parse or that the flow ignores still
            // ends a wait on this number.
            ++received;
            if (auto message = net::JsonHelper::ParseMessage(text))
                flow->OnLoginReply(*message, text, login);
        });
        // Addresses are recorded in place of being opened; returning true reports success to the
        // caller.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        login.UserName = "ann";
        login.Password = "secret";
    }
    // The destructor body runs before any member is destroyed, so the flow ends while all that it
    // was handed still exists.
    ~ConnectionFlowLoopbackTest() override { flow.reset(); }

    // The flow whose address choice picks the given position (Address3 and Address4 are empty).
    void MakeFlow(int addressChoice)
    {
        net::ConnectionSettings settings;
        // The three defaults differ from each other and from the positions in the replies, so a
        // start position taken from here is recognisable.
        settings.DefaultStartX = 11.0f;
        settings.DefaultStartY = 12.0f;
        settings.DefaultStartZ = 13.0f;
        settings.Address1 = "https://one.example/";
        settings.Address2 = "https://two.example/";
        settings.Address5 = "https://five.example/";
        // The new flow is built before the assignment destroys the old one, so both exist for a
        // moment when a test calls this again.
        flow = std::make_unique<net::ConnectionFlowController>(*connection, screens, connectionScreen, playerState,
            dialogs, session, foundation::ArgumentTuple {addressChoice}, routing.lookup, settings,
            engine::Ref<engine::Behaviour>(host));
    }

    // Connects, sends the login and pumps until the server's reply to it has been handled.
    void LogIn(const std::string& reply)
    {
        // The reply is scripted before the login goes out, so the server has its answer ready.
        server.On("login").Reply(reply);
        ConnectAndWait();
        connection->Send(net::JsonHelper::Serialize(login));
        // ASSERT_TRUE returns from the enclosing function, so this helper must return void, and a
        // failure here ends the helper but not the test that called it.
        ASSERT_TRUE(Pump([this] { return received >= 1; }));
    }

    // After LogIn, index 0 is the login itself and the flow's own messages start at index 1. A
    // text that is not JSON makes parse throw, which fails the test.
    std::vector<nlohmann::json> ServerJson(std::size_t count)
    {
        std::vector<nlohmann::json> texts;
        for (const auto& text : ServerTexts(count))
            texts.push_back(nlohmann::json::parse(text));
        return texts;
    }

    // The failed reply reached the player as exactly one dialog of the flow.
    void ExpectOnlyTheFlowsDialog()
    {
        // Counts open dialogs, not all that were shown, so a closed earlier dialog would not
        // disturb it.
        EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);
        EXPECT_TRUE(notices.shown.empty());
        EXPECT_EQ(screens.current, ScreenRole::Connection);
    }

    Host& host;
    // Must stay above the three references below, which are bound to its members in declaration
    // order.
    nettest::RoutingStack routing { *connection };
    nettest::FakeScreens& screens = routing.screens;
    nettest::FakeDialogs& dialogs = routing.dialogs;
    nettest::FakeNotices& notices = routing.notices;
    nettest::FakeConnectionScreen connectionScreen;
    nettest::FakePlayerState playerState;
    net::PlayerSession session;
    std::unique_ptr<net::ConnectionFlowController> flow;
    // Serves twice: it is serialized as the message to the server and passed to the flow with each
    // reply, which is where resends get their user and password.
    net::LoginRequest login;
    int received = 0;
    std::vector<std::string> opened;
    // Declared last and therefore destroyed first, before the login, the counter and the flow
    // pointer that its handler uses.
    engine::Subscriptions subscriptions;
};

TEST_F(ConnectionFlowLoopbackTest, UpdateRequiredCodeOffersQuitAndTheChosenDownloadAddress)
{
    LogIn(R"({"type":"login","status":"declined","code":"update_required"})");

    ExpectOnlyTheFlowsDialog();
    EXPECT_EQ(session.Name, "") << "a declined login signs nobody in";
    // A copy of the dialog, so both of its buttons can be clicked one after the other.
    const auto dialog = dialogs.Last();
    EXPECT_EQ(dialog.message, TextConstants::SubstitutionText1);
    EXPECT_EQ(dialog.Labels(), (std::vector<std::string>{"Quit", "Update"}));
    dialog.Click(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://two.example/"}));
    dialog.Click(0);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(ConnectionFlowLoopbackTest, AnEmptyChosenAddressLeavesTheUpdateButtonOut)
{
    // Position 3 is an empty address. The flow has to be replaced before the login, because the
    // handler passes the reply to whichever flow is current.
    MakeFlow(3);
    LogIn(R"({"type":"login","status":"declined","code":"update_required"})");
    // A second reply on the same connection takes the other path that offers an update, the
    // version check, and there too the button is missing.
    server.Latest()->Send(R"({"type":"login","status":"ok","version":"1.10"})");
    ASSERT_TRUE(Pump([this] { return received >= 2; }));

    ASSERT_GE(dialogs.dialogs.size(), 2u);
    EXPECT_EQ(dialogs.dialogs[0].Labels(), (std::vector<std::string>{"Quit"}));
    EXPECT_EQ(dialogs.Last().message, TextConstants::UpdateAvailableText);
    EXPECT_EQ(dialogs.Last().Labels(), (std::vector<std::string>{"Later"}));
}

TEST_F(ConnectionFlowLoopbackTest, AccountFailureWithALinkHasBackLinkAndRetryInThatOrder)
{
    // "extra2" names the link button and "extra3" is the address it opens: "Support" becomes "Open
    // Support".
    LogIn(R"({"type":"login","status":"declined","code":"account_locked","text":"Locked.",
        "extra2":"Support","extra3":"https://help.example/locked"})");

    ExpectOnlyTheFlowsDialog();
    const auto dialog = dialogs.Last();
    EXPECT_EQ(dialog.message, std::string(TextConstants::SubstitutionText3) + " Locked.");
    // Button indexes follow this order. With a link, Retry is at 2; without one it moves up to 1,
    // as the retry tests below rely on.
    EXPECT_EQ(dialog.Labels(), (std::vector<std::string>{"Back", "Open Support", "Retry"}));
    dialog.Click(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://help.example/locked"}));
    dialog.Click(0);
    EXPECT_EQ(screens.backs, 1);
}

TEST_F(ConnectionFlowLoopbackTest, RetrySendsTheLoginAtOnceWithTheFlagAndWaitsWithTheRetryLabel)
{
    LogIn(R"({"type":"login","status":"declined","code":"account_locked"})");
    ASSERT_EQ(dialogs.Last().Labels(), (std::vector<std::string>{"Back", "Retry"}));

    dialogs.Last().Click(1);

    // Text 0 is the first login and text 1 the resend. No time has been stepped yet, so the resend
    // came from the click and the label still reads 0 min 0 s.
    const auto sent = ServerJson(2);
    EXPECT_EQ(sent[1]["retry"], 1);
    EXPECT_EQ(sent[1]["user"], "ann");
    EXPECT_TRUE(flow->IsWaiting());
    const auto open = dialogs.OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, "Trying again: 0 min 0 s");
    EXPECT_TRUE(open[0].buttons.empty());
}

TEST_F(ConnectionFlowLoopbackTest, RetryAndTheCountdownResendTheLoginWithItsSecretsMaskedInEveryLogLine)
{
    // Set before the login is serialized, so the code is a second secret to look for beside the
    // password.
    login.Code = "4711";
    // The first login is answered with a failure that offers Retry; the logins after it get queue
    // replies, which let the countdown go on.
    server.On("login")
        .Reply(R"({"type":"login","status":"declined","code":"account_locked"})")
        .NextTurn()
        .Reply(R"({"type":"login","status":"declined","code":"queue"})");
    ConnectAndWait();
    connection->Send(net::JsonHelper::Serialize(login));
    ASSERT_TRUE(Pump([this] { return received >= 1; }));
    ASSERT_EQ(dialogs.Last().Labels(), (std::vector<std::string>{"Back", "Retry"}));

    std::vector<std::string> logged;
    // Subscribed after the first login, so it collects just the three later sends: the retry and
    // the two from the countdown.
    const engine::Subscription sending = connection->Sent.Add([&logged](const std::string& text) { logged.push_back(text); });
    // The buffer already holds lines from before, so its size is noted and just the lines added
    // from here on are searched.
    const std::size_t bufferedBefore = foundation::DebugLogBuffer::Lines().size();
    engine::LogCapture capture;
    dialogs.Last().Click(1);
    StepSeconds(10);

    const auto sent = ServerJson(4);
    ASSERT_EQ(sent.size(), 4u) << "the retry, then the countdown at 5 and 10 s";
    // The flag belongs to the clicked retry alone; the countdown's resends leave it out.
    EXPECT_EQ(sent[1]["retry"], 1);
    EXPECT_FALSE(sent[2].contains("retry"));
    EXPECT_FALSE(sent[3].contains("retry"));
    EXPECT_EQ(sent[3]["user"], "ann");
    EXPECT_EQ(sent[3][std::string(TextConstants::MemberPassword)], "secret") << "the server gets the credentials";
    EXPECT_TRUE(flow->IsWaiting()) << "the queue replies keep the wait";

    ASSERT_EQ(logged.size(), 3u);
    std::vector<std::string> lines = logged;
    const auto& buffered = foundation::DebugLogBuffer::Lines();
    lines.insert(lines.end(), buffered.begin() + static_cast<std::ptrdiff_t>(bufferedBefore), buffered.end());
    // With these, the search covers three places: the Sent event, the debug buffer and the engine
    // log.
    for (const auto& entry : capture.Entries())
        lines.push_back(entry.message);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("4711"), std::string::npos) << line;
    }
    // Masking has to leave valid JSON with both members still present, their values replaced;
    // dropping the members would fail here.
    for (const std::string& text : logged) {
        const auto json = nlohmann::json::parse(text);
        EXPECT_EQ(json[std::string(TextConstants::MemberPassword)], TextConstants::MaskedSecret);
        EXPECT_EQ(json[std::string(TextConstants::MemberLoginCode)], TextConstants::MaskedSecret);
    }
}

TEST_F(ConnectionFlowLoopbackTest, CloseDialogDoesNothingWhileTheFlowIsBusyAndKeepsTheCurrentDialogOfAnother)
{
    // The screen change that the flow's own wait dialog makes runs a close action for it.
    std::vector<bool> busy;
    // Any screen other than Connection will do: the wait dialog then has a screen change to make,
    // and that change triggers the hook below.
    screens.current = ScreenRole::Next;
    screens.onShow = [this, &busy](ScreenRole role) {
        if (role != ScreenRole::Connection)
            return;
        busy.push_back(flow->IsBusy());
        // Runs inside ShowWaitDialog. If the busy flow did not refuse it, the dialog being set up
        // would be closed by its own screen change.
        net::ExternalLinkButtons::CloseDialog {flow.get(), flow->CurrentDialog()}();
    };
    flow->ShowWaitDialog(login, net::ConnectionFlowController::WaitReason::Queue);
    // The hook refers to the local vector and would try to close dialogs again on a later screen
    // change, so it is removed once its one use is over.
    screens.onShow = nullptr;

    // Exactly one entry shows that the hook ran once, and its value that the flow was busy at that
    // moment.
    EXPECT_EQ(busy, std::vector<bool> {true});
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u) << "the wait dialog stays up";
    const engine::Ref<engine::Component> wait = dialogs.Last().window;
    EXPECT_EQ(flow->CurrentDialog(), wait);
    EXPECT_FALSE(flow->IsBusy());

    // A dialog that is not the flow's current one is closed, and the current one is kept.
    const engine::Ref<engine::Component> other = dialogs.Show("other", {});
    net::ExternalLinkButtons::CloseDialog {flow.get(), other}();
    // Last() is now the "other" dialog, since it was shown after the wait dialog.
    EXPECT_FALSE(dialogs.Last().IsOpen());
    EXPECT_EQ(flow->CurrentDialog(), wait);

    // Not busy, the current dialog is closed and forgotten.
    net::ExternalLinkButtons::CloseDialog {flow.get(), wait}();
    EXPECT_TRUE(dialogs.OpenDialogs().empty());
    EXPECT_FALSE(flow->CurrentDialog());
}

TEST_F(ConnectionFlowLoopbackTest, AWaitForTheConnectionCountsButLeavesSendingTheLoginToTheConnection)
{
    int sent = 0;
    const engine::Subscription counting = connection->Sent.Add([&sent](const std::string&) { ++sent; });
    // ConnectAndWait is not called in this test, so the connection is not open while the flow
    // waits.
    flow->ShowWaitDialog(login, net::ConnectionFlowController::WaitReason::Connecting);
    // Six seconds go past the five-second mark at which a queue wait would send the login, so a
    // wrong send would be counted.
    StepSeconds(6);

    const auto open = dialogs.OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, std::string(TextConstants::WaitLabelConnecting) + " 0 min 6 s");
    EXPECT_TRUE(open[0].buttons.empty());
    EXPECT_EQ(sent, 0) << "nothing is sent into a connection that is not open";
    flow->HideWaitDialog();
    EXPECT_FALSE(flow->IsWaiting());
}

TEST_F(ConnectionFlowLoopbackTest, DetailFailureShowsTheErrorDialogWhoseOkShowsTheFallbackScreen)
{
    // "extra1" and "text" are the same sentence and appear once in the message. Of the three lines
    // the empty and the blank one are dropped, and the remaining one is joined on with a space.
    LogIn(R"({"type":"login","status":"declined","extra1":"Removed by a moderator.","text":"Removed by a moderator.",
        "lines":["Come back tomorrow.",""," "]})");

    ExpectOnlyTheFlowsDialog();
    EXPECT_EQ(dialogs.Last().message, "Removed by a moderator. Come back tomorrow.");
    EXPECT_EQ(dialogs.Last().Labels(), (std::vector<std::string>{"OK"}));
    dialogs.Last().Click(0);
    EXPECT_EQ(screens.current, ScreenRole::Fallback);
}

TEST_F(ConnectionFlowLoopbackTest, OtherFailuresShowTheLookedUpCodeAndTheTextWithABackButton)
{
    LogIn(R"({"type":"login","status":"declined","code":"maintenance","text":"Back at noon."})");

    ExpectOnlyTheFlowsDialog();
    // The code "maintenance" is replaced by its looked-up text, then a space and the reply's own
    // text follow.
    EXPECT_EQ(dialogs.Last().message, std::string(TextConstants::SubstitutionText2) + " Back at noon.");
    EXPECT_EQ(dialogs.Last().Labels(), (std::vector<std::string>{"Back"}));

    // The connection screen closes the dialog through the action the flow gave it.
    connectionScreen.RunClose();
    EXPECT_TRUE(dialogs.OpenDialogs().empty());
}

TEST_F(ConnectionFlowLoopbackTest, QueueWaitCountsInRealTimeAndSendsTheLoginAgainEveryFiveSeconds)
{
    // The flag is set on the login beforehand, so its absence from the resends below shows that
    // the flow clears it.
    login.RetryFlag = 1;
    // The code is matched without regard to case or surrounding spaces, so " QUEUE " starts the
    // queue wait.
    LogIn(R"({"type":"login","status":"declined","code":" QUEUE "})");

    ExpectOnlyTheFlowsDialog();
    EXPECT_EQ(dialogs.Last().message, "Waiting in the queue: 0 min 0 s");
    EXPECT_FALSE(connectionScreen.action) << "the wait dialog has no close path of its own";

    StepSeconds(10);
    const auto sent = ServerJson(3);
    ASSERT_EQ(sent.size(), 3u) << "two resends in ten seconds";
    EXPECT_FALSE(sent[1].contains("retry"));
    EXPECT_FALSE(sent[2].contains("retry"));
    // Both replies to the resends must be in before the dialogs are counted, or the count of one
    // would prove nothing about them.
    ASSERT_TRUE(Pump([this] { return received >= 3; }));
    EXPECT_EQ(dialogs.dialogs.size(), 1u) << "a queue reply during the wait restarts nothing";

    // 10 + 55 = 65 s, shown as 1 min 5 s. One login every 5 s makes 13 resends, and with the first
    // login the server has 14 texts.
    StepSeconds(55);
    EXPECT_EQ(dialogs.Last().message, "Waiting in the queue: 1 min 5 s");
    // Every resend (at 5, 10, ..., 65 s) has had its queue reply before the next failure comes.
    ASSERT_EQ(ServerTexts(14).size(), 14u);
    ASSERT_TRUE(Pump([this] { return received >= 14; }));

    // A code with no looked-up text is shown as it is, and this failure ends the wait.
    server.Latest()->Send(R"({"type":"login","status":"declined","code":"weird"})");
    ASSERT_TRUE(Pump([this] { return !flow->IsWaiting(); }));
    const auto open = dialogs.OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, "weird");
    EXPECT_EQ(open[0].Labels(), (std::vector<std::string>{"OK"}));
    // Taken after the wait has ended. Six more seconds would bring a resend if the countdown still
    // ran, and the marker sent afterwards would arrive behind it.
    const std::size_t texts = server.ReceivedTexts().size();
    StepSeconds(6);
    ASSERT_TRUE(SendMarkerAndWait());
    EXPECT_EQ(server.ReceivedTexts().size(), texts + 1) << "the countdown stopped: only the marker came";
}

TEST_F(ConnectionFlowLoopbackTest, GoodReplyAppliesTheStartRecordsRequestsTheBattleAndAcknowledges)
{
    LogIn(R"({"type":"login","status":"ok","version":"","profileKey":{"k":7},"activeBattle":"b42",
        "start":["3","0","0","140"],"numbers":["1.5","-2"],"profile":{"valueA":4,"variant":"b","valueB":9},
        "placement":{"index":2,"x":1.5,"y":2,"z":3}})");

    EXPECT_TRUE(dialogs.dialogs.empty()) << "an empty server version skips the version check";
    EXPECT_EQ(screens.current, ScreenRole::Next);
    // The profile key is kept as JSON text, variant "b" is read as true, and the number texts
    // "1.5" and "-2" become the two floats.
    EXPECT_EQ(playerState.profile, (net::ProfileState {R"({"k":7})", 4, true, 9, 1.5f, -2.0f, 0}));
    // The start texts are index 3 and position 0, 0, 140. That position stands for none, so the
    // index is kept and the default 11, 12, 13 is used.
    EXPECT_EQ(playerState.start, (net::Placement {3, 11.0f, 12.0f, 13.0f})) << "the no-position marker";
    EXPECT_EQ(playerState.extra, (net::Placement {2, 1.5f, 2.0f, 3.0f}));
    // The order matters: the login, then the battle request, then the acknowledgement.
    const auto sent = ServerJson(3);
    EXPECT_EQ(sent[1]["type"], "battleState");
    EXPECT_EQ(sent[1]["value"], "b42");
    EXPECT_EQ(sent[2]["type"], "configAck");
    EXPECT_EQ(session.Name, "ann") << "the signed-in player is the login's user";
}

TEST_F(ConnectionFlowLoopbackTest, RunningBattleIsRequestedWithTheValueOfTheTypeTheServerSent)
{
    struct Case {
        const char* value;
        nlohmann::json expected;
    };
    // The value must go back unchanged in type and digits. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold: passing through one would give 9007199254740992.
    const Case cases[] = {
        {R"("b42")", "b42"},
        {"42", 42},
        {"9007199254740993", 9007199254740993ull},
        {R"({"id":7,"side":"a"})", nlohmann::json {{"id", 7}, {"side", "a"}}},
        {"[1,\"x\"]", nlohmann::json::array({1, "x"})},
    };
    // No login is sent here, so the server's texts start with the first battle request at index 0.
    ConnectAndWait();
    std::size_t texts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The count keeps growing over the cases, so each one waits for a text beyond those
        // already received.
        const int before = received;
        server.Latest()->Send(std::string(R"({"type":"login","status":"ok","activeBattle":)") + c.value + "}");
        ASSERT_TRUE(Pump([&] { return received > before; }));
        // The battle request and the acknowledgement.
        const auto sent = ServerJson(texts + 2);
        ASSERT_EQ(sent.size(), texts + 2);
        EXPECT_EQ(sent[texts]["type"], "battleState");
        EXPECT_EQ(sent[texts]["value"], c.expected);
        // Two texts per case: the third case, for example, finds its battle request at index 4 and
        // its acknowledgement at 5.
        texts += 2;
    }
}

TEST_F(ConnectionFlowLoopbackTest, GoodReplyWhoseMembersCannotBeReadShowsTheErrorDialogWithTheReason)
{
    // The status is good, but "profile" is a string where an object is needed, so reading the
    // reply fails as a whole and "Welcome." does not count as success.
    LogIn(R"({"type":"login","status":"ok","text":"Welcome.","profile":"not an object"})");

    ExpectOnlyTheFlowsDialog();
    const auto dialog = dialogs.Last();
    EXPECT_NE(dialog.message.find(TextConstants::LoginReplyUnreadableText), std::string::npos) << dialog.message;
    EXPECT_NE(dialog.message.find("profile"), std::string::npos) << "the reason names the member: " << dialog.message;
    EXPECT_EQ(dialog.Labels(), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(ServerTexts(1).size(), 1u) << "an unread reply is not acknowledged";
    dialog.Click(0);
    EXPECT_EQ(screens.current, ScreenRole::Fallback);
}

TEST_F(ConnectionFlowLoopbackTest, ServerKeyOfAnOlderServerScramblesTheAcknowledgement)
{
    // Scripted by hand because the server must change keys between its two replies: the login
    // reply goes out under the old key and what follows uses the new one.
    server.On("login")
        .Reply(R"({"type":"login","status":"ok","version":"1.0","key":"next-key","start":["1","5","6","140.5"]})")
        .SwitchKey("next-key");
    server.On("configAck").Reply(R"({"type":"welcome","status":"ok"})");
    ConnectAndWait();
    connection->Send(net::JsonHelper::Serialize(login));

    ASSERT_TRUE(Pump([this] { return received >= 2; })) << "the server's reply under the new key is readable";
    // Height 140.5 is not the 0, 0, 140 marker, so the position sent by the server is used and not
    // the default.
    EXPECT_EQ(playerState.start, (net::Placement {1, 5.0f, 6.0f, 140.5f}));
    const auto raw = server.ReceivedRaw();
    ASSERT_EQ(raw.size(), 2u);
    // The expected bytes are made independently: a fresh acknowledgement is serialized and
    // scrambled in place with the new key.
    const std::string ack = net::JsonHelper::Serialize(net::ConfigAckRequest {});
    std::vector<std::uint8_t> ackBytes(ack.begin(), ack.end());
    support::Scramble(ackBytes, "next-key");
    EXPECT_EQ(raw[1].data, ackBytes) << "the first message under the server's key is the acknowledgement";
    EXPECT_FALSE(playerState.profile) << "no profile in the reply: nothing applied";
}

TEST_F(ConnectionFlowLoopbackTest, NewerServerVersionShowsTheUpdateDialogAndStillAppliesTheReply)
{
    LogIn(R"({"type":"login","status":"ok","version":"1.10","start":["1","5","6","7"]})");

    // The reply has been applied, yet the next screen is held back until the dialog is answered.
    EXPECT_EQ(screens.current, ScreenRole::Connection);
    const auto dialog = dialogs.Last();
    EXPECT_EQ(dialog.message, TextConstants::UpdateAvailableText);
    EXPECT_EQ(dialog.Labels(), (std::vector<std::string>{"Later", "Update"}));
    EXPECT_TRUE(playerState.start);
    EXPECT_EQ(ServerJson(2)[1]["type"], "configAck");
    // The reply carried no key, so the connection must not go on waiting for one.
    EXPECT_FALSE(connection->IsAwaitingKey());

    // Update opens the address but leaves the player on this screen; it is Later that moves on.
    dialog.Click(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://two.example/"}));
    EXPECT_NE(screens.current, ScreenRole::Next);
    dialog.Click(0);
    EXPECT_EQ(screens.current, ScreenRole::Next);
}

TEST_F(ConnectionFlowLoopbackTest, RepliesOfOtherTypesAreIgnored)
{
    // With type "login" this good status and version would bring an acknowledgement, so the lack
    // of any reaction is due to the type.
    LogIn(R"({"type":"inventory","status":"ok","version":"9"})");
    EXPECT_TRUE(dialogs.dialogs.empty());
    EXPECT_TRUE(screens.shown.empty());
    EXPECT_EQ(ServerTexts(1).size(), 1u);
}

} // namespace
