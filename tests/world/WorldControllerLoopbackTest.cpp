#include "world/WorldController.h"
#include "engine/core/Subscription.h"

#include "world/MapCellGrid.h"
#include "world/TextConstantsWorld.h"
#include "world/UnitCommandController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/placement/PositionKey.h"
#include "foundation/text/TextSubstitutionTable.h"
#include "net/ConnectionFlowController.h"
#include "net/ServerMessageHandler.h"
#include "net/TextConstantsGate.h"
#include "ui/ports/IScreen.h"
#include "ui/panels/LoginScreen.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/prefabs/ShellPrefabs.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/model/WorldSettings.h"

#include "tests/net/LoopbackWorld.h"
#include "tests/net/ShellFakes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class ProbeScreen final : public ui::IScreen {
public:
    void Enter() override { ++entered; }
    void Exit() override { }
    int entered = 0;
};

class RecordingSink final : public foundation::ILogSink {
public:
    void Log(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

class Host : public engine::Behaviour { };

// The world controller over a real connection to the fake server, with the real screen switcher,
// fill bar, login form, connection flow and message handler, and fake dialogs and notices. Frames
// pump the connection, run the controller's update and step the manual clock by a second.
class WorldControllerLoopbackTest : public nettest::LoopbackWorld {
protected:
    WorldControllerLoopbackTest()
        : host(engine::GameObject::Create("host").AddComponent<Host>())
        , fillBar(*engine::GameObject::Instantiate(ui::ShellPrefabs::BuildTimedFillBar()).GetComponent<ui::TimedFillBar>())
        , handler(engine::GameObject::Create("handler").AddComponent<net::ServerMessageHandler>())
    {
        // The form is never started: the test raises its submit itself.
        engine::GameObject& form = engine::GameObject::Create("login");
        form.SetActive(false);
        login = &form.AddComponent<ui::LoginScreen>();
        fillBar.Construct(switcher);
        fillBar.SetNextScreen(&world);
        flow = std::make_unique<net::ConnectionFlowController>(*connection, navigator, connectionScreen, units, dialogs,
            foundation::ArgumentTuple {1}, lookup, net::ConnectionSettings {}, engine::Ref<engine::Behaviour>(host));
        controller = std::make_unique<world::WorldController>(*connection, grid, settings, units, log,
            world::WorldScreens {&world, &dialog, &first, &requestA, &requestB, &loading, &error});
        controller->Construct(handler, switcher, dialogs, fillBar, *login, notices, *flow, nullptr);
        subscriptions += connection->Opened.Add([this] { opened = true; });
        subscriptions += connection->MessageReceived.Add([this](const std::string&) { ++received; });
    }

    void StartConnected()
    {
        controller->Start();
        ASSERT_TRUE(Pump([this] { return opened; }));
        ASSERT_TRUE(server.WaitForConnections(1));
    }

    // Quarter-second frames: game time takes at most a third of a second per frame.
    void Frames(int seconds)
    {
        for (int i = 0; i < seconds * 4; ++i) {
            connection->DispatchReceived();
            controller->Update();
            player.Step(0.25f);
        }
    }

    std::vector<nlohmann::json> TextsOfType(std::string_view type) const
    {
        std::vector<nlohmann::json> found;
        for (const auto& text : server.ReceivedTexts()) {
            auto json = nlohmann::json::parse(text);
            if (json.value("type", "") == type)
                found.push_back(std::move(json));
        }
        return found;
    }

    // The server's texts settle: everything the client sent so far has arrived.
    void Settle() const { std::this_thread::sleep_for(100ms); }

    Host& host;
    ProbeScreen world, dialog, first, requestA, requestB, loading, error;
    ui::ScreenSwitcher switcher;
    ui::TimedFillBar& fillBar;
    net::ServerMessageHandler& handler;
    ui::LoginScreen* login = nullptr;
    nettest::FakeScreens navigator;
    nettest::FakeConnectionScreen connectionScreen;
    nettest::FakeDialogs dialogs;
    nettest::FakeNotices notices;
    foundation::TextSubstitutionTable lookup;
    RecordingSink log;
    ui::WorldSettings settings;
    world::UnitCommandController units {*connection};
    world::MapCellGrid grid {{}, log};
    std::unique_ptr<net::ConnectionFlowController> flow;
    std::unique_ptr<world::WorldController> controller;
    bool opened = false;
    int received = 0;
    engine::Subscriptions subscriptions;
};

TEST_F(WorldControllerLoopbackTest, StartConnectsAndShowsTheFirstScreen)
{
    StartConnected();
    EXPECT_TRUE(switcher.IsShown(&first));
}

TEST_F(WorldControllerLoopbackTest, SubmittedLoginGoesOutWithTheCredentialsAndTheFlowResendsIt)
{
    // A queue reply makes the flow send the login it was given again after 5 s.
    server.On(TextConstants::LoginType).Reply(R"({"type":"login","status":"declined","code":"queue"})");
    StartConnected();

    login->Submitted.Raise("ann", "secret", "1234");

    ASSERT_TRUE(server.WaitForTexts(1));
    const auto first = TextsOfType(TextConstants::LoginType);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["user"], "ann");
    EXPECT_EQ(first[0]["password"], "secret");
    EXPECT_EQ(first[0]["pin"], "1234");
    EXPECT_EQ(first[0]["variant"], TextConstants::MessageTypeUnit);
    EXPECT_EQ(first[0]["version"], "1.5");
    ASSERT_TRUE(controller->PendingLogin());
    EXPECT_EQ(controller->PendingLogin()->UserName, "ann");

    ASSERT_TRUE(Pump([this] { return flow->IsWaiting(); }));
    Frames(6);
    ASSERT_TRUE(server.WaitForTexts(2));
    const auto logins = TextsOfType(TextConstants::LoginType);
    ASSERT_GE(logins.size(), 2u);
    EXPECT_EQ(logins[1]["user"], "ann");
    EXPECT_EQ(logins[1]["pin"], "1234");
}

TEST_F(WorldControllerLoopbackTest, LoginSubmittedBeforeTheConnectionOpensWaitsAndGoesOutWhenItOpens)
{
    controller->Start();
    login->Submitted.Raise("ann", "secret", "");

    ASSERT_TRUE(flow->IsWaiting());
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
    EXPECT_TRUE(dialogs.OpenDialogs()[0].message.starts_with(TextConstants::WaitLabelConnecting));
    ASSERT_TRUE(Pump([this] { return opened; }));
    ASSERT_TRUE(server.WaitForTexts(1));
    const auto logins = TextsOfType(TextConstants::LoginType);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["user"], "ann");
    EXPECT_FALSE(flow->IsWaiting());
    EXPECT_TRUE(dialogs.OpenDialogs().empty());
}

TEST_F(WorldControllerLoopbackTest, ALoginWaitingForTheConnectionEndsInTheConnectionErrorWhenTheConnectFails)
{
    controller->Start();
    login->Submitted.Raise("ann", "secret", "");
    ASSERT_TRUE(flow->IsWaiting());

    // What the connection raises for a failed connect.
    controller->OnConnectionError(std::string(TextConstants::ConnectionClosedNotice));

    EXPECT_FALSE(flow->IsWaiting());
    EXPECT_TRUE(switcher.IsShown(&error));
    const auto open = dialogs.OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, TextConstants::ConnectionClosedNotice);
    ASSERT_TRUE(Pump([this] { return opened; }));
    controller->OnConnectionOpened();
    Settle();
    EXPECT_TRUE(TextsOfType(TextConstants::LoginType).empty()) << "the given-up login is not sent later";
}

TEST_F(WorldControllerLoopbackTest, TheServerEndingTheConnectionShowsTheConnectionErrorAtOnce)
{
    StartConnected();
    server.Latest()->Close(1000, "bye");

    ASSERT_TRUE(Pump([this] { return switcher.IsShown(&error); })) << "no keep-alive needs to fail first";
    const auto open = dialogs.OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, TextConstants::ConnectionClosedNotice);
    EXPECT_EQ(open[0].Labels(), (std::vector<std::string> {std::string(TextConstants::QuitLabel)}));
}

TEST_F(WorldControllerLoopbackTest, ConnectionOpenedAgainDoesNotDoubleTheLogin)
{
    StartConnected();
    controller->OnConnectionOpened();

    login->Submitted.Raise("ann", "secret", "");
    ASSERT_TRUE(server.WaitForTexts(1));
    Settle();
    EXPECT_EQ(TextsOfType(TextConstants::LoginType).size(), 1u);
}

TEST_F(WorldControllerLoopbackTest, OneKeepAliveAfterTwentySecondsWhileTheServerIsSilent)
{
    StartConnected();
    Frames(20);
    Settle();
    EXPECT_TRUE(TextsOfType(TextConstants::MessageTypeWorld3).empty()) << "not before 20 s have passed";

    Frames(9);
    Settle();
    EXPECT_EQ(TextsOfType(TextConstants::MessageTypeWorld3).size(), 1u);
    EXPECT_TRUE(switcher.IsShown(&first)) << "the connection counts as lost only 30 s after the request";
}

TEST_F(WorldControllerLoopbackTest, NoKeepAliveWhileTheErrorScreenIsCurrent)
{
    StartConnected();
    switcher.Show(&error);
    Frames(60);
    Settle();
    EXPECT_TRUE(TextsOfType(TextConstants::MessageTypeWorld3).empty());
    EXPECT_TRUE(dialogs.dialogs.empty()) << "nor a lost connection";
}

TEST_F(WorldControllerLoopbackTest, UnansweredKeepAliveLosesTheConnectionOnce)
{
    StartConnected();
    Frames(53);

    EXPECT_TRUE(switcher.IsShown(&error));
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.Last().message, TextConstants::ConnectionLostText);
    EXPECT_EQ(dialogs.Last().Labels(), (std::vector<std::string> {std::string(TextConstants::QuitLabel)}));
    EXPECT_EQ(log.lines, (std::vector<std::string> {std::string(TextConstants::ConnectionLostText)}));

    switcher.Show(&world);
    Frames(40);
    EXPECT_EQ(dialogs.dialogs.size(), 1u) << "lost once";
    // Game time runs far ahead of the network: wait for the keep-alive to reach the server.
    ASSERT_TRUE(Pump([this] { return !TextsOfType(TextConstants::MessageTypeWorld3).empty(); }));
    EXPECT_EQ(TextsOfType(TextConstants::MessageTypeWorld3).size(), 1u);

    dialogs.Last().Click(0);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(WorldControllerLoopbackTest, AnsweredKeepAliveIsSentAgainTwentySecondsAfterTheAnswer)
{
    server.On(TextConstants::MessageTypeWorld3).Reply(R"({"type":"keepAlive","status":"ok"})");
    StartConnected();
    Frames(22);
    ASSERT_TRUE(server.WaitForTexts(1));
    // The answer arrives in real time, while game time stands still: a slow machine must not let
    // the heartbeat's time-out pass first.
    ASSERT_TRUE(Pump([this] { return received > 0; }));
    Frames(40);
    Settle();

    EXPECT_GE(TextsOfType(TextConstants::MessageTypeWorld3).size(), 2u);
    EXPECT_TRUE(dialogs.dialogs.empty());
}

TEST_F(WorldControllerLoopbackTest, ASecondConnectionErrorReplacesTheFirstDialog)
{
    StartConnected();
    controller->OnConnectionError("first");
    controller->OnConnectionError("second");

    EXPECT_TRUE(switcher.IsShown(&error));
    const auto open = dialogs.OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, "second");
}

TEST_F(WorldControllerLoopbackTest, PointsWaitBehindTheFillBarAndAreHandedOverOnceWhenItIsFull)
{
    StartConnected();
    server.Latest()->Send(R"({"type":"position","status":"ok","points":[["1.5","2","a"],[3,4,"b"],["1.5","2","c"]]})");
    ASSERT_TRUE(Pump([this] { return controller->HasPendingPoints(); }));

    EXPECT_TRUE(switcher.IsShown(&loading));
    EXPECT_EQ(fillBar.Caption->text(), TextConstants::LoadingCaption);
    EXPECT_FLOAT_EQ(fillBar.Duration(), 3.0f);
    EXPECT_TRUE(controller->PlacedKeys().empty());

    fillBar.Advance(1.0f);

    EXPECT_FALSE(controller->HasPendingPoints());
    EXPECT_EQ(controller->PlacedKeys(),
        (std::vector<std::int64_t> {foundation::PositionKey::Of(1.5f, 2.0f), foundation::PositionKey::Of(3.0f, 4.0f)}));
    EXPECT_TRUE(switcher.IsShown(&world));
    fillBar.Advance(1.0f);
    EXPECT_EQ(controller->PlacedKeys().size(), 2u) << "a bar that completes again hands nothing over";
}

TEST_F(WorldControllerLoopbackTest, ABrokenPointRowKeepsTheRowsBeforeItAndIsLogged)
{
    engine::LogCapture capture;
    StartConnected();
    server.Latest()->Send(R"({"type":"position","status":"ok","points":[["1","2","a"],["x","4","b"]]})");
    ASSERT_TRUE(Pump([this] { return controller->HasPendingPoints(); }));

    fillBar.Advance(1.0f);

    EXPECT_EQ(controller->PlacedKeys(), (std::vector<std::int64_t> {foundation::PositionKey::Of(1.0f, 2.0f)}));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, TextConstants::WorldPointsUnreadableLog));
}

TEST_F(WorldControllerLoopbackTest, AFailedPointListShowsNoLoadingScreen)
{
    StartConnected();
    server.Latest()->Send(R"({"type":"position","status":"declined","points":[["1","2","a"]]})");
    server.Latest()->Send(R"({"type":"keepAlive","status":"ok","text":"marker"})");
    ASSERT_TRUE(Pump([this] { return !notices.shown.empty(); }));

    EXPECT_FALSE(controller->HasPendingPoints());
    EXPECT_TRUE(switcher.IsShown(&first));
}

TEST_F(WorldControllerLoopbackTest, RequestScreensAskForTheWorldMenuEachTimeTheyAreShown)
{
    StartConnected();
    switcher.Show(&requestA);
    switcher.Show(&world);
    switcher.Show(&requestB);
    switcher.Show(&requestA);
    switcher.Show(&loading);

    ASSERT_TRUE(server.WaitForTexts(3));
    Settle();
    const auto menus = TextsOfType(TextConstants::MessageTypeMenu);
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0]["tag"], TextConstants::RequestTag);
}

TEST_F(WorldControllerLoopbackTest, AGoodMessageWithATextShowsItAsANotice)
{
    StartConnected();
    server.Latest()->Send(R"({"type":"other","status":"ok","text":"Welcome."})");
    server.Latest()->Send(R"({"type":"other","status":"declined","text":"Not shown."})");
    server.Latest()->Send("not json");
    server.Latest()->Send(R"({"type":"other","status":"ok","text":"Last."})");
    ASSERT_TRUE(Pump([this] { return notices.shown.size() >= 2; }));

    EXPECT_EQ(notices.shown, (std::vector<std::string> {"Welcome.", "Last."}));
}

} // namespace
