/*
 * Drives a world controller over a loopback connection to a fake server and checks the texts it
 * sends, the screens and dialogs it shows, and the changes to avatar, views and placed objects.
 * The base fixture wires up the controller; the derived ones add scene parts, placement maps and a
 * HUD. Two clocks run apart: Pump waits in real time for network traffic, while Frames, Run and
 * player.Step move game time by hand. A test therefore starts or enters the world, sends a server
 * text or calls the controller, pumps or settles, and then checks. The rules for area borders and
 * click commands are tested without a connection.
 */
#include "world/WorldController.h"
#include "engine/core/Subscription.h"

#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"
#include "world/IWorldObjectViewFactory.h"
#include "world/MapCellGrid.h"
#include "world/TextConstantsWorld.h"
#include "world/TargetMarker.h"
#include "world/UnitCommandController.h"
#include "world/WorldObjectView.h"
#include "world/PlacementList.h"
#include "world/ToggleObject.h"
#include "world/ToggleObjectManager.h"
#include "world/ClickableObject.h"
#include "world/ExitMarker.h"
#include "world/ModePanel.h"
#include "world/ModeGauge.h"
#include "world/WorldAnchorProvider.h"
#include "world/AreaFollower.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectK.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectPrefabs.h"
#include "world/WorldObjectS.h"
#include "world/WorldObjectW.h"
#include "world/WorldRoutineHost.h"
#include "ui/TextConstantsPanels.h"
#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/TypeHandlerRegistry.h"
#include "ui/panels/MapPanel.h"
#include "ui/TextConstantsUi.h"
#include "ui/panels/WorldHud.h"
#include "ui/widgets/HudToggleButton.h"
#include "tests/support/PlacementWorldFakes.h"

#include "engine/content/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/WorldActionPanel.h"
#include "world/MapCellObject.h"
#include "engine/ui/Text.h"
#include "foundation/FrameTimer.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/placement/PositionKey.h"
#include "foundation/text/TextSubstitutionTable.h"
#include "net/ConnectionFlowController.h"
#include "net/PlayerSession.h"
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

// The tests tell screens apart by address, through the switcher's IsShown, so one class with no
// behaviour of its own can serve for all seven of the controller's screens.
class ProbeScreen final : public ui::IScreen {
public:
    void Enter() override { ++entered; }
    void Exit() override { }
    int entered = 0;
};

class RecordingSink final : public foundation::ILogSink {
public:
    // Copies the line into a string, because the characters behind a string_view need not outlive
    // the call, while the tests read the lines much later.
    void Log(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A bare behaviour for places that ask for some component on an object: the host given to the
// connection flow, and the prefabs of the points of interest.
class Host : public engine::Behaviour { };

// The world controller over a real connection to the fake server, with the real screen switcher,
// fill bar, login form, connection flow and message handler, and fake dialogs and notices. Frames
// pump the connection, run the controller's update and step the manual clock by a second.
class WorldControllerLoopbackTest : public nettest::LoopbackWorld {
protected:
    // The references are bound to components on engine objects, so the fixture uses them without
    // owning them. The flow and the controller are built in the body, after the login form, the
    // bar and the screens they are wired to.
    WorldControllerLoopbackTest()
        : host(engine::GameObject::Create("host").AddComponent<Host>())
        , fillBar(*engine::GameObject::Instantiate(ui::ShellPrefabs::BuildTimedFillBar()).GetComponent<ui::TimedFillBar>())
        , handler(engine::GameObject::Create("handler").AddComponent<net::ServerMessageHandler>())
    {
        // The form is never started: the test raises its submit itself.
        engine::GameObject& form = engine::GameObject::Create("login");
        // The object goes inactive before the form is added, so the form is at no moment part of
        // an active object that the engine would start.
        form.SetActive(false);
        login = &form.AddComponent<ui::LoginScreen>();
        fillBar.Construct(switcher);
        // The screen that follows the loading screen once the bar is full; the tests of the point
        // list rely on it.
        fillBar.SetNextScreen(&world);
        flow = std::make_unique<net::ConnectionFlowController>(*connection, navigator, connectionScreen, units, dialogs,
            session, foundation::ArgumentTuple {1}, lookup, net::ConnectionSettings {},
            engine::Ref<engine::Behaviour>(host));
        // WorldScreens is filled by position: world, dialog, first, the two request screens,
        // loading, error. The seven probes have the same type, so a swapped pair would still
        // compile and show up only as failures in tests that look at those screens.
        controller = std::make_unique<world::WorldController>(*connection, grid, settings, units, log,
            world::WorldScreens {&world, &dialog, &first, &requestA, &requestB, &loading, &error});
        // The last argument is the gauge, left out here. Tests that read a gauge call Construct a
        // second time with one.
        controller->Construct(handler, switcher, dialogs, fillBar, *login, notices, *flow, nullptr);
        // Plain character views, which stand where they are put.
        container.Bind<net::ServerConnection>().FromInstance(*connection);
        // Each request is noted in `made` before the view is built, so a test can check both how
        // many characters were asked for and with which type, variant and side.
        container.BindFactory<world::CharacterViewFactory>().FromMethod(
            [this](engine::Container&, int type, int variant, bool ownSide) -> world::CharacterView& {
                made.push_back({type, variant, ownSide});
                auto& view = engine::GameObject::Create("Model").AddComponent<world::CharacterView>();
                view.SetSnapToGround(false);
                return view;
            });
        container.BindFactory<world::IWorldObjectViewFactory>();
        world::WorldParts parts;
        parts.units = &container.Resolve<world::CharacterViewFactory>();
        parts.views = &container.Resolve<world::IWorldObjectViewFactory>();
        controller->SetParts(parts);
        // Ten world units to a map cell, the world from -100 to 100.
        grid.Coordinates() = world::MapCoordinates(-100.0f, 100.0f);
        // With 21 cells a side the centres run -100, -90, ... 100, which is 200 / 20 = 10 units
        // apart. The region tests depend on this step: they expect neighbouring cells to be
        // reported 10 apart.
        grid.Coordinates().SetCellsX(21.0f);
        grid.Coordinates().SetCellsZ(21.0f);
        // These two handlers turn connection events into plain members that a Pump condition can
        // poll.
        subscriptions += connection->Opened.Add([this] { opened = true; });
        subscriptions += connection->MessageReceived.Add([this](const std::string&) { ++received; });
    }

    // A failed ASSERT in this helper, or in EnterWorld, returns from the helper alone and the
    // calling test runs on. When a test prints several failures, the first one is the cause to
    // look at.
    void StartConnected()
    {
        // Start opens the connection, so whatever the controller must have when it starts, such as
        // the scene parts, has to be set before this helper is called.
        controller->Start();
        // Both ends are awaited: the client must have seen the opening, and the server must have
        // registered the connection before a test can send through server.Latest().
        ASSERT_TRUE(Pump([this] { return opened; }));
        ASSERT_TRUE(server.WaitForConnections(1));
    }

    // Quarter-second frames: game time takes at most a third of a second per frame.
    void Frames(int seconds)
    {
        // Four steps of 0.25 s make one second, so Frames(6) runs 24 frames. The clock moves at
        // the end of each frame: the last update of Frames(20) therefore sees 19.75 s, not 20 s.
        for (int i = 0; i < seconds * 4; ++i) {
            // Messages are delivered before the update, so the controller acts on an answer in the
            // same frame in which it was dispatched.
            connection->DispatchReceived();
            controller->Update();
            player.Step(0.25f);
        }
    }

    // Signs the player "me" in (unit type 3, level 2, starting at (10, 0, -20) in area `area`) and
    // enters the world.
    void EnterWorld(int area = 0)
    {
        StartConnected();
        // Profile and start placement must be in place before the server's configAck, because that
        // message triggers the entry, which makes the avatar from them.
        units.SetProfileState({.Key = "me", .ValueA = 3, .IsVariant = true, .ValueB = 2});
        units.SetStartPlacement({area, 10.0f, 0.0f, -20.0f});
        server.Latest()->Send(R"({"type":"configAck","status":"ok"})");
        // The avatar is the sign that the entry took place. Texts sent during the entry may still
        // be on their way to the server, so tests pump or settle before reading them.
        ASSERT_TRUE(Pump([this] { return units.Avatar() != nullptr; }));
    }

    // Reads what the server has received up to now, in order of arrival, and does not wait. Call
    // it inside a Pump condition, or after Settle when the test has to prove that nothing more was
    // sent.
    std::vector<nlohmann::json> TextsOfType(std::string_view type) const
    {
        std::vector<nlohmann::json> found;
        for (const auto& text : server.ReceivedTexts()) {
            // Throws when the client sent something that is not JSON, which fails the test. A text
            // without a type member counts as having the empty type and matches none of the types
            // asked for.
            auto json = nlohmann::json::parse(text);
            if (json.value("type", "") == type)
                found.push_back(std::move(json));
        }
        return found;
    }

    // The server's texts settle: everything the client sent so far has arrived.
    void Settle() { ASSERT_TRUE(SendMarkerAndWait()); }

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
    // Must stay declared above `units`, whose initializer takes it.
    world::TargetMarker& targetMarker = engine::GameObject::Create("TargetMarker").AddComponent<world::TargetMarker>();
    world::UnitCommandController units {*connection, targetMarker};
    // The grid's content and pools: empty, the map is not read here.
    support::FakePrefabSource gridContent;
    foundation::TypeHandlerRegistry gridPools;
    world::MapCellGrid grid {{}, log, gridContent, gridContent, gridPools};
    net::PlayerSession session;
    // Flow and controller refer to the screens, units, grid and session declared above them.
    // Members are destroyed in reverse order, so these two go before the objects they point to.
    std::unique_ptr<net::ConnectionFlowController> flow;
    std::unique_ptr<world::WorldController> controller;
    engine::Container container;
    // One request to the character factory. The defaulted comparison lets a test compare the whole
    // list with the expected one in a single expectation, which checks number, order and values
    // together.
    struct Made {
        int type, variant;
        bool ownSide;
        bool operator==(const Made&) const = default;
    };
    std::vector<Made> made;
    bool opened = false;
    int received = 0;
    // Declared last and so destroyed first: the handlers capture the fixture and write its
    // members, and must be detached before those members go.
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
    // This local hides the fixture's screen of the same name for the rest of the test.
    const auto first = TextsOfType(TextConstants::LoginType);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["user"], "ann");
    EXPECT_EQ(first[0]["password"], "secret");
    EXPECT_EQ(first[0]["pin"], "1234");
    EXPECT_EQ(first[0]["variant"], TextConstants::MessageTypeUnit);
    EXPECT_EQ(first[0]["version"], "1.5");
    // The login remains readable after it was sent. It is the same data that goes out again below,
    // without a second submit from the form.
    ASSERT_TRUE(controller->PendingLogin());
    EXPECT_EQ(controller->PendingLogin()->UserName, "ann");

    // The decline must have come back before game time moves, because the wait of 5 s begins with
    // it. Six seconds of frames then carry the flow past the end of that wait.
    ASSERT_TRUE(Pump([this] { return flow->IsWaiting(); }));
    Frames(6);
    ASSERT_TRUE(server.WaitForTexts(2));
    const auto logins = TextsOfType(TextConstants::LoginType);
    // At least two, not exactly two: the test examines the second login and does not forbid a
    // further one.
    ASSERT_GE(logins.size(), 2u);
    EXPECT_EQ(logins[1]["user"], "ann");
    EXPECT_EQ(logins[1]["pin"], "1234");
}

TEST_F(WorldControllerLoopbackTest, LoginSubmittedBeforeTheConnectionOpensWaitsAndGoesOutWhenItOpens)
{
    controller->Start();
    // Nothing is pumped between Start and this submit, so the controller cannot have been told of
    // an open connection yet, even if the socket is already up.
    login->Submitted.Raise("ann", "secret", "");

    ASSERT_TRUE(flow->IsWaiting());
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
    // The label is compared as a beginning, so the dialog may add more text after it.
    EXPECT_TRUE(dialogs.OpenDialogs()[0].message.starts_with(TextConstants::WaitLabelConnecting));
    ASSERT_TRUE(Pump([this] { return opened; }));
    ASSERT_TRUE(server.WaitForTexts(1));
    const auto logins = TextsOfType(TextConstants::LoginType);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["user"], "ann");
    // The opening ends the wait by itself: the login goes out and the waiting dialog closes
    // without a click.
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
    // Exactly one open dialog means that the waiting dialog was closed when the error one
    // appeared. Two would leave the player with a wait that can no longer end.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, TextConstants::ConnectionClosedNotice);
    // The real connection still opens after the simulated failure, and the opening is then raised
    // once more by hand. If the failure had left the login queued, one of these openings would
    // send it, and Settle gives such a text time to arrive.
    ASSERT_TRUE(Pump([this] { return opened; }));
    controller->OnConnectionOpened();
    Settle();
    EXPECT_TRUE(TextsOfType(TextConstants::LoginType).empty()) << "the given-up login is not sent later";
}

TEST_F(WorldControllerLoopbackTest, TheServerEndingTheConnectionShowsTheConnectionErrorAtOnce)
{
    StartConnected();
    // 1000 is the WebSocket code for a normal closure, so even an orderly end by the server is
    // treated as a connection error.
    server.Latest()->Close(1000, "bye");

    // Pumping leaves game time where it is, so neither the keep-alive after 20 s nor its time-out
    // can have brought up the error screen.
    ASSERT_TRUE(Pump([this] { return switcher.IsShown(&error); })) << "no keep-alive needs to fail first";
    const auto open = dialogs.OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, TextConstants::ConnectionClosedNotice);
    EXPECT_EQ(open[0].Labels(), (std::vector<std::string> {std::string(TextConstants::QuitLabel)}));
}

TEST_F(WorldControllerLoopbackTest, ConnectionOpenedAgainDoesNotDoubleTheLogin)
{
    StartConnected();
    // The opening is handled a second time on purpose. If that attached the login handler again,
    // the single submit below would send two logins.
    controller->OnConnectionOpened();

    login->Submitted.Raise("ann", "secret", "");
    ASSERT_TRUE(server.WaitForTexts(1));
    // The first login is already there; settling afterwards gives a possible second one time to
    // arrive before they are counted.
    Settle();
    EXPECT_EQ(TextsOfType(TextConstants::LoginType).size(), 1u);
}

TEST_F(WorldControllerLoopbackTest, OneKeepAliveAfterTwentySecondsWhileTheServerIsSilent)
{
    StartConnected();
    // The last of these 80 updates sees 19.75 s, just short of the interval, so the keep-alive is
    // not due yet.
    Frames(20);
    Settle();
    EXPECT_TRUE(TextsOfType(TextConstants::MessageTypeWorld3).empty()) << "not before 20 s have passed";

    // The last update now sees 28.75 s. The request went out at about 20 s and has 30 s to be
    // answered, so the connection would be given up at about 50 s, well after this point.
    Frames(9);
    Settle();
    EXPECT_EQ(TextsOfType(TextConstants::MessageTypeWorld3).size(), 1u);
    EXPECT_TRUE(switcher.IsShown(&first)) << "the connection counts as lost only 30 s after the request";
}

TEST_F(WorldControllerLoopbackTest, NoKeepAliveWhileTheErrorScreenIsCurrent)
{
    StartConnected();
    switcher.Show(&error);
    // Sixty seconds would cover both steps on another screen: the request after 20 s and the loss
    // 30 s later. With the error screen up, neither may happen.
    Frames(60);
    Settle();
    EXPECT_TRUE(TextsOfType(TextConstants::MessageTypeWorld3).empty());
    EXPECT_TRUE(dialogs.dialogs.empty()) << "nor a lost connection";
}

TEST_F(WorldControllerLoopbackTest, UnansweredKeepAliveLosesTheConnectionOnce)
{
    StartConnected();
    // The request goes out at about 20 s and is given up 30 s later, at about 50 s. The three
    // extra seconds keep the test clear of the exact frame.
    Frames(53);

    EXPECT_TRUE(switcher.IsShown(&error));
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.Last().message, TextConstants::ConnectionLostText);
    EXPECT_EQ(dialogs.Last().Labels(), (std::vector<std::string> {std::string(TextConstants::QuitLabel)}));
    EXPECT_EQ(log.lines, (std::vector<std::string> {std::string(TextConstants::ConnectionLostText)}));

    // Leaving the error screen removes the other reason for silence. If the heartbeat started over
    // after a loss, the 40 s that follow would be enough for another request, and the count below
    // would be two.
    switcher.Show(&world);
    Frames(40);
    EXPECT_EQ(dialogs.dialogs.size(), 1u) << "lost once";
    // Game time runs far ahead of the network: wait for the keep-alive to reach the server.
    ASSERT_TRUE(Pump([this] { return !TextsOfType(TextConstants::MessageTypeWorld3).empty(); }));
    EXPECT_EQ(TextsOfType(TextConstants::MessageTypeWorld3).size(), 1u);

    // Button 0 is the quit button, the dialog's single label checked above.
    dialogs.Last().Click(0);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(WorldControllerLoopbackTest, AnsweredKeepAliveIsSentAgainTwentySecondsAfterTheAnswer)
{
    server.On(TextConstants::MessageTypeWorld3).Reply(R"({"type":"keepAlive","status":"ok"})");
    StartConnected();
    // Two seconds past the interval, so that the first request has certainly been sent; its
    // time-out lies far ahead at about 50 s.
    Frames(22);
    ASSERT_TRUE(server.WaitForTexts(1));
    // The answer arrives in real time, while game time stands still: a slow machine must not let
    // the heartbeat's time-out pass first.
    ASSERT_TRUE(Pump([this] { return received > 0; }));
    // The answer was taken at 22 s, so the next request falls due at about 42 s. It would time out
    // at about 72 s at the earliest, after the 62 s at which the frames end, so a slow second
    // answer cannot produce a lost connection here.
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
    // Open dialogs are counted, so the first error's dialog must have been closed, not merely
    // covered by the second.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message, "second");
}

TEST_F(WorldControllerLoopbackTest, PointsWaitBehindTheFillBarAndAreHandedOverOnceWhenItIsFull)
{
    StartConnected();
    // The first row gives its coordinates as strings and the second as numbers; both forms are
    // read. The third row has the same coordinates as the first and so the same position key.
    server.Latest()->Send(R"({"type":"position","status":"ok","points":[["1.5","2","a"],[3,4,"b"],["1.5","2","c"]]})");
    ASSERT_TRUE(Pump([this] { return controller->HasPendingPoints(); }));

    EXPECT_TRUE(switcher.IsShown(&loading));
    EXPECT_EQ(fillBar.Caption->text(), TextConstants::LoadingCaption);
    EXPECT_FLOAT_EQ(fillBar.Duration(), 3.0f);
    EXPECT_TRUE(controller->PlacedKeys().empty());

    // The bar is filled by hand, not by the game clock, so the test decides exactly when the
    // points are handed over.
    fillBar.Advance(1.0f);

    EXPECT_FALSE(controller->HasPendingPoints());
    // Three rows give two keys: (1.5, 2) and (3, 4) in order of arrival. The repeated (1.5, 2) is
    // dropped, because a key stands for one place.
    EXPECT_EQ(controller->PlacedKeys(),
        (std::vector<std::int64_t> {foundation::PositionKey::Of(1.5f, 2.0f), foundation::PositionKey::Of(3.0f, 4.0f)}));
    EXPECT_TRUE(switcher.IsShown(&world));
    // The pending rows were used up by the first completion. Without that, a second one would
    // place the same points again.
    fillBar.Advance(1.0f);
    EXPECT_EQ(controller->PlacedKeys().size(), 2u) << "a bar that completes again hands nothing over";
}

TEST_F(WorldControllerLoopbackTest, ABrokenPointRowKeepsTheRowsBeforeItAndIsLogged)
{
    // The capture starts before anything is sent, so the error is seen whether it is logged on
    // receipt or when the bar fills.
    engine::LogCapture capture;
    StartConnected();
    // The "x" in the second row cannot be read as a number. The list still counts as pending,
    // because its first row is good.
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
    // This second message is a marker. Texts on one connection arrive in order, so once its notice
    // shows, the declined list before it has been handled and the checks below do not run too
    // early.
    server.Latest()->Send(R"({"type":"keepAlive","status":"ok","text":"marker"})");
    ASSERT_TRUE(Pump([this] { return !notices.shown.empty(); }));

    EXPECT_FALSE(controller->HasPendingPoints());
    EXPECT_TRUE(switcher.IsShown(&first));
}

TEST_F(WorldControllerLoopbackTest, RequestScreensAskForTheWorldMenuEachTimeTheyAreShown)
{
    StartConnected();
    // Of these five showings, three are of request screens: A, B and A again. The world and
    // loading screens ask for nothing, and coming back to A asks anew.
    switcher.Show(&requestA);
    switcher.Show(&world);
    switcher.Show(&requestB);
    switcher.Show(&requestA);
    switcher.Show(&loading);

    ASSERT_TRUE(server.WaitForTexts(3));
    // The three expected texts are there; settling lets a wrongly sent fourth one arrive before
    // the count.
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
    // A text that is not JSON must be skipped without stopping the handling of later ones. The
    // notice "Last." below proves that it goes on.
    server.Latest()->Send("not json");
    server.Latest()->Send(R"({"type":"other","status":"ok","text":"Last."})");
    ASSERT_TRUE(Pump([this] { return notices.shown.size() >= 2; }));

    EXPECT_EQ(notices.shown, (std::vector<std::string> {"Welcome.", "Last."}));
}

TEST(WorldAreas, EachBorderLeadsToItsNeighbourAndTheAvatarArrivesAtTheFarEdge)
{
    using world::WorldController;
    // One crossing: the area left, the position beyond the border, the area entered and where the
    // avatar comes out there.
    struct Case {
        int from;
        engine::Vector3 at;
        int to;
        engine::Vector3 arrival;
    };
    // The four areas form a square. Going to -z leads from 0 to 1 and from 2 to 3, going to +x
    // from 0 to 2 and from 1 to 3, and the opposite directions lead back. The coordinate that
    // crossed becomes 2450 with the opposite sign, while the other one and the height are kept:
    // from area 0, (100, 1, -2481) becomes (100, 1, 2450) in area 1.
    const Case cases[] = {
        {0, {100.0f, 1.0f, -2481.0f}, 1, {100.0f, 1.0f, 2450.0f}},
        {1, {100.0f, 1.0f, 2481.0f}, 0, {100.0f, 1.0f, -2450.0f}},
        {0, {2481.0f, 1.0f, 50.0f}, 2, {-2450.0f, 1.0f, 50.0f}},
        {2, {-2481.0f, 1.0f, 50.0f}, 0, {2450.0f, 1.0f, 50.0f}},
        {2, {100.0f, 1.0f, -2481.0f}, 3, {100.0f, 1.0f, 2450.0f}},
        {3, {100.0f, 1.0f, 2481.0f}, 2, {100.0f, 1.0f, -2450.0f}},
        {1, {2481.0f, 1.0f, 50.0f}, 3, {-2450.0f, 1.0f, 50.0f}},
        {3, {-2481.0f, 1.0f, 50.0f}, 1, {2450.0f, 1.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.from << " to " << c.to);
        EXPECT_EQ(WorldController::CrossedArea(c.from, c.at), c.to);
        // ArrivalPosition takes the new area first and the old one second, the other way round
        // from the order in Case. Both are plain integers, so a swap would compile.
        EXPECT_EQ(WorldController::ArrivalPosition(c.to, c.from, c.at), c.arrival);
    }
    // The comparison is strict: 2480 is still inside on either axis, and 2481 is outside.
    EXPECT_EQ(WorldController::CrossedArea(0, {2480.0f, 0.0f, -2480.0f}), std::nullopt) << "the border itself stays";
    EXPECT_EQ(WorldController::CrossedArea(0, {-2481.0f, 0.0f, 2481.0f}), std::nullopt) << "no area lies there";
    EXPECT_EQ(WorldController::CrossedArea(1, {0.0f, 0.0f, -2481.0f}), std::nullopt);
    // Beyond both borders of area 0, the first rule (-z, area 1) wins.
    EXPECT_EQ(WorldController::CrossedArea(0, {2481.0f, 0.0f, -2481.0f}), 1);
}

TEST_F(WorldControllerLoopbackTest, EnteringTheWorldMakesTheAvatarAndReportsTheNineCellsAroundTheStart)
{
    EnterWorld(2);

    // The entry asks the factory for one character, the avatar, with the profile values that
    // EnterWorld had set.
    EXPECT_EQ(made, (std::vector<Made> {{3, 2, true}})) << "type, level as variant, own side";
    ASSERT_NE(units.Avatar(), nullptr);
    EXPECT_EQ(units.Avatar()->Id(), "me");
    EXPECT_EQ(units.AvatarPosition(), engine::Vector3(10.0f, 0.0f, -20.0f)) << "at the start placement";
    EXPECT_EQ(controller->Area(), 2);
    EXPECT_EQ(units.Area(), 2);

    // Waits for nine reports and then settles, so that a tenth would be counted too.
    ASSERT_TRUE(Pump([this] { return TextsOfType(TextConstants::RegionType).size() >= 9; }));
    Settle();
    const auto regions = TextsOfType(TextConstants::RegionType);
    ASSERT_EQ(regions.size(), 9u);
    std::size_t n = 0;
    // Around the settings' start (the origin), row by row.
    for (int i = -1; i <= 1; ++i) {
        // i steps along x and j along z. Request 1 (i = -1, j = 0) is [-10, 0, 0], and request 4
        // is the origin's own cell. The avatar stands at (10, 0, -20), so the expected values also
        // show that the first report does not use its position.
        for (int j = -1; j <= 1; ++j, ++n) {
            // This member carries the area entered, so the server can tell equal coordinates in
            // different areas apart.
            EXPECT_EQ(regions[n][std::string(TextConstants::MemberState)], 2);
            EXPECT_EQ(regions[n][std::string(TextConstants::MemberRegion)], nlohmann::json::array({10 * i, 0, 10 * j}))
                << "request " << n;
        }
    }
    EXPECT_EQ(TextsOfType(TextConstants::MessageTypeChat).size(), 1u) << "the chat history is asked for";
    // Looks through all envelopes, because the place of the spawn among them is not part of the
    // check.
    bool spawned = false;
    for (const auto& envelope : TextsOfType(TextConstants::MessageType))
        spawned = spawned || envelope["payload"]["name"] == TextConstants::MessageTypeWorld1;
    EXPECT_TRUE(spawned) << "the server is told of the spawn";

    // A second entry reports again but makes no second avatar.
    server.Latest()->Send(R"({"type":"configAck","status":"ok"})");
    // Nine reports from the first entry and nine from the second make 18, while the factory was
    // still asked just once.
    ASSERT_TRUE(Pump([this] { return TextsOfType(TextConstants::RegionType).size() >= 18; }));
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(WorldControllerLoopbackTest, RegionsAreReportedAgainOnlyBeyondTheMoveThreshold)
{
    // Set before the entry, so that it applies from the first update on. The start placement lies
    // about 22.4 from the origin and is within this distance as well.
    settings.ReportDistance = 30.0f;
    EnterWorld();
    ASSERT_TRUE(Pump([this] { return TextsOfType(TextConstants::RegionType).size() >= 9; }));
    // The last report was made from the settings' start, the origin.
    units.PlaceAvatar({30.0f, 0.0f, 0.0f});
    controller->Update();
    // Placing the avatar does not report by itself; the next update measures the distance to the
    // last report. 30.0 is not more than 30 and stays silent, 30.5 reports. The second update
    // finds the avatar at the new report point, distance 0, and must stay silent.
    units.PlaceAvatar({30.5f, 0.0f, 0.0f});
    controller->Update();
    controller->Update();
    ASSERT_TRUE(Pump([this] { return TextsOfType(TextConstants::RegionType).size() >= 18; }));
    Settle();
    const auto regions = TextsOfType(TextConstants::RegionType);
    ASSERT_EQ(regions.size(), 18u) << "exactly the threshold does not report; beyond it reports once";
    // The avatar at x = 30.5 stands in the cell centred on 30, and the nine cells are sent row by
    // row from the lowest corner: 30 - 10 = 20 and 0 - 10 = -10.
    EXPECT_EQ(regions[9][std::string(TextConstants::MemberRegion)], nlohmann::json::array({20, 0, -10}));
}

TEST_F(WorldControllerLoopbackTest, CrossingABorderEntersTheNextAreaAndTellsTheServer)
{
    EnterWorld();
    // Ten beyond the border at z = -2480, so the next update moves the avatar to area 1 and to z =
    // 2450, with x unchanged.
    units.PlaceAvatar({40.0f, 0.0f, -2490.0f});
    controller->Update();

    EXPECT_EQ(controller->Area(), 1);
    EXPECT_EQ(units.Area(), 1);
    EXPECT_EQ(units.AvatarPosition(), engine::Vector3(40.0f, 0.0f, 2450.0f));
    units.PlaceAvatar({2490.0f, 0.0f, 2450.0f});
    controller->Update();
    EXPECT_EQ(controller->Area(), 3);
    EXPECT_EQ(units.AvatarPosition(), engine::Vector3(-2450.0f, 0.0f, 2450.0f));
    // The arrival at -2450 lies 30 inside the border at -2480. If it lay on the far side, this
    // update would send the avatar straight back to area 1.
    controller->Update();
    EXPECT_EQ(controller->Area(), 3) << "the arrival lies inside the area";
}

TEST_F(WorldControllerLoopbackTest, AWalkOverABorderEndsAtTheArrival)
{
    EnterWorld();
    units.PlaceAvatar({40.0f, 0.0f, -2478.0f});
    // The walk's target lies beyond the border, and the avatar is then put just past it with the
    // walk unfinished. If the crossing kept the command, the avatar would set off from z = 2450
    // towards z = -2490, right across the new area.
    units.CommandAvatar({40.0f, 0.0f, -2490.0f}, world::CharacterCommand::Walk, false, 0.0f);
    units.PlaceAvatar({40.0f, 0.0f, -2481.0f});
    controller->Update();

    EXPECT_EQ(controller->Area(), 1);
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::Idle) << "its target lay in the area left behind";
    EXPECT_EQ(units.AvatarPosition(), engine::Vector3(40.0f, 0.0f, 2450.0f));
}

TEST_F(WorldControllerLoopbackTest, TheObjectListMakesViewsOfOthersAndRemovesThoseNoLongerListed)
{
    EnterWorld();
    // Drops the avatar's own request, so the list shows just the characters made for the object
    // list.
    made.clear();
    // A row starts with id, name, type and variant. "ann" gives type 4 and variant 3; the guide's
    // row says type 5, but 99 is asked for instead. The row with the player's own id makes no
    // view, so three rows give two views.
    server.Latest()->Send(R"({"type":"region","status":"ok","kind":"chatHistory",)"
                          R"("worlds":[["ann","Ann",4,3,0,0,""],["me","Me",3,2,0,0,""],["guide","Guide",5,1,1,0,""]]})");
    ASSERT_TRUE(Pump([this] { return controller->ViewCount() == 2; }));
    EXPECT_EQ(made, (std::vector<Made> {{4, 3, true}, {99, 1, false}})) << "the guide is always type 99";
    ASSERT_NE(controller->FindView("ann"), nullptr);
    EXPECT_EQ(controller->FindView("ann")->DisplayName(), "Ann");
    EXPECT_EQ(controller->FindView("me"), nullptr) << "the own id never gets a view";

    engine::LogCapture capture;
    // The row has an id and nothing more, so the whole list is refused. An accepted list would
    // have removed Ann and the guide; that happens only with the good list sent right after it.
    server.Latest()->Send(R"({"type":"region","status":"ok","kind":"chatHistory","worlds":[["bob"]]})");
    server.Latest()->Send(R"({"type":"region","status":"ok","kind":"chatHistory","worlds":[["bob","Bob",4,1,0,0,""]]})");
    ASSERT_TRUE(Pump([this] { return controller->FindView("bob") != nullptr; }));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, TextConstants::WorldObjectListUnreadableLog));
    EXPECT_EQ(controller->ViewCount(), 1u) << "Ann and the guide are gone";
    // Ann, the guide and Bob: three requests in all.
    EXPECT_EQ(made.size(), 3u) << "the broken list made and removed nothing";
}

// A collider a click can hit, on a new object at the position.
engine::RaycastHit HitOn(engine::GameObject& object, engine::Vector3 point)
{
    // A box the object already has is used again, so an object can appear in several clicks
    // without gathering colliders.
    auto* box = object.GetComponent<engine::BoxCollider>();
    if (!box)
        box = &object.AddComponent<engine::BoxCollider>();
    return {.point = point, .collider = box};
}

TEST_F(WorldControllerLoopbackTest, WorldClicksTakeTheFirstCharacterThenAWalkableCell)
{
    auto& panel = *engine::GameObject::Instantiate(ui::WorldActionPanel::CreatePrefab()).GetComponent<ui::WorldActionPanel>();
    panel.Construct(switcher);
    world::WorldParts parts;
    // The factories are passed again next to the panel, because SetParts is given one complete set
    // of parts.
    parts.units = &container.Resolve<world::CharacterViewFactory>();
    parts.views = &container.Resolve<world::IWorldObjectViewFactory>();
    parts.actionPanel = &panel;
    controller->SetParts(parts);
    EnterWorld();
    server.Latest()->Send(R"({"type":"region","status":"ok","kind":"chatHistory",)"
                          R"("worlds":[["ann","Ann",4,3,0,0,""],["far","Far",4,3,0,0,""]]})");
    ASSERT_TRUE(Pump([this] { return controller->ViewCount() == 2; }));
    // The avatar stands at (10, 0, -20). Ann is 5 away and within reach; the other character is 10
    // away and is not.
    controller->FindView("ann")->PlaceAt({15.0f, 0.0f, -20.0f});
    controller->FindView("far")->PlaceAt({20.0f, 0.0f, -20.0f});
    // A click hits the character's model, not the object view that manages it, so the hits are
    // built on the model's object.
    engine::GameObject& ann = controller->FindView("ann")->View()->gameObject();
    engine::GameObject& far = controller->FindView("far")->View()->gameObject();
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    // Kind 2 is a cell the avatar can walk on; kind 3, used for the water below, is not.
    ground.AddComponent<world::MapCellObject>().SetCellKind(2);
    const engine::RaycastHit cell = HitOn(ground, {12.0f, 0.0f, -18.0f});

    // The own avatar comes first, and the click ends there: neither Ann nor the walkable cell
    // behind it is tried.
    controller->OnWorldHits({HitOn(units.Avatar()->gameObject(), {}), HitOn(ann, {}), cell});
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "a click on the own avatar does nothing";
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::Idle);

    // The first character hit decides alone. When it is out of reach, the click does not fall
    // through to Ann, who is near enough, nor to the cell.
    controller->OnWorldHits({HitOn(far, {}), HitOn(ann, {}), cell});
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "the first character, 10 away, is out of reach";
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::Idle);

    // The cell comes first in the list, yet the character wins: hits are searched for characters
    // before cells are looked at.
    controller->OnWorldHits({cell, HitOn(ann, {})});
    ASSERT_TRUE(panel.gameObject().activeSelf()) << "a character within reach comes before the cell";
    EXPECT_EQ(panel.Caption->text(), "Ann");
    panel.ActionButton->onClick.Invoke();
    ASSERT_TRUE(Pump([this] { return !TextsOfType(TextConstants::WorldChoiceType).empty(); }));
    // The panel shows the name "Ann", while the server is sent the id "ann".
    EXPECT_EQ(TextsOfType(TextConstants::WorldChoiceType)[0][std::string(TextConstants::MemberChoice)], "ann");

    engine::GameObject& water = engine::GameObject::Create("Water");
    water.AddComponent<world::MapCellObject>().SetCellKind(3);
    // No character is hit, so the cells are tried in order. The water is passed over, and the walk
    // goes to the point that was hit on the ground.
    controller->OnWorldHits({HitOn(water, {}), cell});
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::Walk) << "the first walkable cell";
    EXPECT_EQ(units.Avatar()->Target(), engine::Vector3(12.0f, 0.0f, -18.0f));
}

TEST_F(WorldControllerLoopbackTest, AClickInTheFirstSecondInTheWorldOrOffTheWorldScreenIsIgnored)
{
    EnterWorld();
    switcher.Show(&world);
    // The automatic walk serves as a witness: a click that is accepted ends it, so as long as it
    // is on, the click was ignored.
    controller->ToggleAutoWalk();
    controller->OnWorldClick({});
    EXPECT_TRUE(controller->AutoWalk()) << "within 1 s of entering";
    // Five steps of 0.25 s make 1.25 s, past the first second. From here on, the current screen
    // alone decides whether the click counts.
    for (int i = 0; i < 5; ++i)
        player.Step(0.25f);
    switcher.Show(&dialog);
    controller->OnWorldClick({});
    EXPECT_TRUE(controller->AutoWalk()) << "off the world screen";
    switcher.Show(&world);
    controller->OnWorldClick({});
    EXPECT_FALSE(controller->AutoWalk()) << "a click ends the automatic walk";
}

TEST_F(WorldControllerLoopbackTest, EnvelopesHideViewsAndChangeTheirLevelAndSkipUnknownIds)
{
    EnterWorld();
    server.Latest()->Send(R"({"type":"region","status":"ok","kind":"chatHistory","worlds":[["ann","Ann",4,3,0,0,""]]})");
    ASSERT_TRUE(Pump([this] { return controller->ViewCount() == 1; }));
    world::WorldObjectView& ann = *controller->FindView("ann");

    engine::LogCapture capture;
    // The value is pasted in as raw JSON: "1" becomes the number 1, while R"("7")" keeps its
    // quotes and becomes the string "7". The level change below is therefore read from a string.
    const auto envelope = [](std::string_view target, std::string_view name, std::string_view value) {
        return std::string(R"({"type":"x","kind":"envelope","targetId":")") + std::string(target)
            + R"(","list":{"items":[{"name":")" + std::string(name) + R"(","value":)" + std::string(value) + "}]}}";
    };
    // The unknown target goes first. Once Ann is hidden by the second envelope, the first has been
    // handled and its error is in the capture.
    server.Latest()->Send(envelope("nobody", "toggle", "1"));
    server.Latest()->Send(envelope("ann", "toggle", "1"));
    ASSERT_TRUE(Pump([&ann] { return ann.Hidden(); }));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, TextConstants::WorldSubCommandSkippedLog));
    server.Latest()->Send(envelope("ann", "unitCommand", R"("7")"));
    ASSERT_TRUE(Pump([&ann] { return ann.Level() == 7; }));
    EXPECT_EQ(log.lines.back(), "Ann is now level 7");
    server.Latest()->Send(envelope("ann", "toggle", "0"));
    ASSERT_TRUE(Pump([&ann] { return !ann.Hidden(); }));
}

TEST_F(WorldControllerLoopbackTest, TheQuitDialogTellsTheServerAndQuitsOrGoesBack)
{
    StartConnected();
    switcher.Show(&world);
    controller->OnQuitRequested();
    EXPECT_TRUE(switcher.IsShown(&dialog));
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
    EXPECT_EQ(dialogs.Last().Labels(),
        (std::vector<std::string> {std::string(TextConstants::QuitLabel), std::string(TextConstants::CancelLabel)}));
    // Button 1 cancels: the screen shown before the dialog returns, and the application goes on.
    dialogs.Last().Click(1);
    EXPECT_TRUE(switcher.IsShown(&world));
    EXPECT_FALSE(engine::Application::quitRequested());

    controller->OnQuitRequested();
    dialogs.Last().Click(0);
    EXPECT_TRUE(engine::Application::quitRequested());
    // The text to the server must still get out after the quit was requested, so the test keeps
    // pumping for it.
    ASSERT_TRUE(Pump([this] { return !TextsOfType(TextConstants::SimpleWorldType).empty(); }));
}

// The first area's extras and the scene buttons, with the scene parts they need.
class WorldSceneExtrasTest : public WorldControllerLoopbackTest {
protected:
    // The two factories the base fixture also hands over. A test adds its own part to them and
    // passes the result to SetParts, so that characters can still be made.
    world::WorldParts BaseParts()
    {
        world::WorldParts parts;
        parts.units = &container.Resolve<world::CharacterViewFactory>();
        parts.views = &container.Resolve<world::IWorldObjectViewFactory>();
        return parts;
    }
};

TEST_F(WorldSceneExtrasTest, StartSpawnsTheTwoTogglesOfTheFirstArea)
{
    auto& toggles = engine::GameObject::Create("toggles").AddComponent<world::ToggleObjectManager>();
    world::WorldParts parts = BaseParts();
    parts.toggles = &toggles;
    // The toggles are spawned by Start, so the manager has to be known before StartConnected.
    controller->SetParts(parts);
    StartConnected();

    ASSERT_EQ(toggles.Count(), 2u);
    struct Expected {
        int id;
        engine::Vector3 position;
    };
    for (const Expected& e : {Expected {1, {-490.0f, 0.0f, -395.0f}}, Expected {2, {-493.0f, 0.0f, -447.0f}}}) {
        const world::ToggleObject* toggle = toggles.Find(e.id);
        ASSERT_NE(toggle, nullptr) << e.id;
        // Position and angle have passed through the transform's arithmetic and are compared with
        // a small tolerance.
        EXPECT_LT(engine::Vector3::Distance(toggle->transform().position(), e.position), 0.001f) << e.id;
        EXPECT_NEAR(toggle->transform().eulerAngles().y, 90.0f, 0.01f) << e.id;
    }
}

TEST_F(WorldSceneExtrasTest, TheSceneButtonsTellTheServerThenReloadOrQuit)
{
    StartConnected();
    engine::LogCapture capture;
    controller->ReloadScene();
    // The test's scene is not one of the build: the reload by its index is refused and logged.
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "scene -1"));
    EXPECT_FALSE(engine::Application::quitRequested());

    // Each of these three calls sends one simple text. A leave also sends a command, which carries
    // its code as the string "7"; for -1 the member is left out altogether.
    controller->LeaveWithCode(7);
    EXPECT_TRUE(engine::Application::quitRequested());
    controller->LeaveWithCode(-1);
    Settle();
    const auto commands = TextsOfType(TextConstants::WorldCommandType);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0][std::string(TextConstants::MemberArgument)], "7");
    EXPECT_FALSE(commands[1].contains(std::string(TextConstants::MemberArgument))) << "no code, no value";
    EXPECT_EQ(TextsOfType(TextConstants::SimpleWorldType).size(), 3u) << "one for the reload, one per leave";
}

TEST_F(WorldSceneExtrasTest, TheGuideAppearsNearItsSpotRunsToTheAvatarAndGoesOnce)
{
    // Characters walk on the client's frame timer: here it follows the manual clock.
    struct TimerOnManualClock {
        // Sets the frame timer to the manual clock, seconds times 1000 as milliseconds. The
        // destructor resets it even when an ASSERT leaves the test early, so that the next test
        // does not inherit this clock.
        TimerOnManualClock()
        {
            foundation::FrameTimer::SetClock([] {
                return foundation::FrameTimer::TimePoint(
                    std::chrono::milliseconds(static_cast<std::int64_t>(engine::Time::time() * 1000.0f)));
            });
        }
        ~TimerOnManualClock() { foundation::FrameTimer::ResetForTests(); }
    } timer;
    // The avatar's start at (10, 0, -20) is 2 away from the spot, near enough to call the guide.
    // The guide begins at PointB, about 12.2 from the avatar, and has to run the rest.
    settings.SpecialPoint = {12.0f, 0.0f, -20.0f};
    settings.PointB = {12.0f, 0.0f, -8.0f};
    EnterWorld();
    controller->Update();
    EXPECT_FALSE(controller->Guide()) << "only on the world screen";

    switcher.Show(&world);
    controller->Update();
    world::CharacterView* guide = controller->Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(made.back(), (Made {99, 1, true})) << "the guide's type and variant, the player's side";
    EXPECT_EQ(guide->transform().position(), settings.PointB);
    EXPECT_EQ(guide->Command(), world::CharacterCommand::Walk);
    EXPECT_TRUE(guide->Running());

    // The frames do both halves of the work: the player's steps move the guide, and the
    // controller's updates notice that it has arrived.
    Frames(6);
    EXPECT_FALSE(controller->Guide()) << "gone once within 1 of the avatar";
    Settle();
    EXPECT_EQ(TextsOfType(TextConstants::WorldIdleType).size(), 1u);
    const std::size_t models = made.size();
    // The avatar has not left the spot, so the approach that called the first guide is used up and
    // must not call another.
    Frames(1);
    EXPECT_EQ(made.size(), models) << "no second guide while the avatar stays near the spot";

    // The avatar goes about 30 away from the spot and comes back. The update in between is needed:
    // without it the controller would not see that the avatar was gone.
    units.PlaceAvatar({10.0f, 0.0f, 10.0f});
    controller->Update();
    units.PlaceAvatar({10.0f, 0.0f, -20.0f});
    controller->Update();
    EXPECT_NE(controller->Guide(), nullptr) << "a new approach makes a new guide";
}

TEST_F(WorldSceneExtrasTest, PointsOfInterestOfTheLastAreaAreThoseNearerThan80AndFollowTheAvatar)
{
    Host& prefabA = engine::GameObject::Create("point A").AddComponent<Host>();
    Host& prefabB = engine::GameObject::Create("point B").AddComponent<Host>();
    world::PlacementList placements;
    // The second number of a placement row is an index into this list: 0 is prefab A, 1 is prefab
    // B, and 5 has no entry.
    placements.catalogue = {engine::Ref<engine::Component>(prefabA), engine::Ref<engine::Component>(prefabB)};
    // The avatar starts at (10, 0, -20): 5, exactly 80, 5.4 (a kind without a prefab) and 70 away.
    placements.LoadText("0 0 15 -20\n0 1 10 60\n0 5 12 -25\n0 1 -60 -20");
    world::WorldParts parts = BaseParts();
    parts.placements = &placements;
    controller->SetParts(parts);
    EnterWorld(3);
    // Two of four rows count: the one 5 away and the one 70 away. Exactly 80 is not nearer than
    // 80, and the kind without a prefab cannot be made.
    EXPECT_EQ(controller->PointsOfInterestCount(), 2u) << "placed around the avatar's start on entering";

    // Started after the entry, so the single error counted below comes from this refresh and not
    // from the placing on entry.
    engine::LogCapture capture;
    controller->RefreshPointsOfInterest();
    EXPECT_EQ(controller->PointsOfInterestCount(), 2u);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1u) << "the kind without a prefab";
    engine::GameObject* first = engine::GameObject::Find("point A (Clone)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), engine::Vector3(15.0f, 0.0f, -20.0f));

    // Beyond the move threshold in area 3 the points are placed around the avatar again.
    units.PlaceAvatar({10.0f, 0.0f, 50.0f});
    controller->Update();
    // Destruction is carried out when the engine steps. No step has run since the update, so the
    // old object is marked and can still be read through this pointer.
    EXPECT_TRUE(first->IsDestroyRequested());
    EXPECT_EQ(controller->PointsOfInterestCount(), 2u) << "(15, -20) and (10, 60)";
}

TEST_F(WorldSceneExtrasTest, TwoSecondsAfterEnteringTheAvatarTakesUpItsActivityAndTheGaugeItsValue)
{
    world::ModeGauge& gauge = engine::GameObject::Create("gauge").AddComponent<world::ModeGauge>();
    // Repeats the fixture's call with the gauge in the last place, before the entry that will set
    // it.
    controller->Construct(handler, switcher, dialogs, fillBar, *login, notices, *flow, &gauge);
    world::WorldParts parts = BaseParts();
    parts.routineHost = &engine::GameObject::Create("routines").AddComponent<world::WorldRoutineHost>();
    controller->SetParts(parts);
    // Spot and activity are set before the entry, which starts the two seconds after which the
    // avatar takes them up.
    units.SetWorkSpot({14.0f, 0.0f, -20.0f});
    units.SetWorkState({std::string(TextConstants::WorldActionB), 0.6f});
    EnterWorld();

    // Eighteen steps of 0.1 s stop at 1.8 s, when nothing may have happened yet. The four steps
    // further down bring the time to 2.2 s. Staying clear of 2.0 s keeps rounding in the sums from
    // deciding the test.
    for (int i = 0; i < 18; ++i)
        player.Step(0.1f);
    EXPECT_EQ(units.Avatar()->Command(), world::CharacterCommand::Idle);
    EXPECT_FALSE(units.CommandMode());
    EXPECT_EQ(gauge.Value(), 0.0f);
    for (int i = 0; i < 4; ++i)
        player.Step(0.1f);
    EXPECT_EQ(units.Avatar()->Command(), world::CharacterCommand::HoldSecond);
    EXPECT_EQ(units.Avatar()->Target(), engine::Vector3(14.0f, 0.0f, -20.0f));
    EXPECT_TRUE(units.CommandMode());
    EXPECT_FLOAT_EQ(gauge.Value(), 0.6f);
}

// Open flat ground: nothing stands in a placement's way.
class OpenGround final : public foundation::IGroundProbe {
public:
    const foundation::IGroundTile* FindTopmost(engine::Vector3) override { return nullptr; }
    engine::GameObject* FindObstacle(engine::Vector3, float) override { return nullptr; }
};

// One placed kind over the shared content: its spawner, registry and placement map.
template<typename T>
struct PlacedKind {
    // The spawner, the registry and the map each take the one before by reference, so they must
    // stay declared in this order. Content, handlers, view and ground belong to the caller and
    // must outlive this object.
    PlacedKind(foundation::ContainerPrefabInstantiator& instantiator, support::FakePrefabSource& content,
        foundation::TypeHandlerRegistry& handlers, foundation::IViewGrid& view, foundation::IGroundProbe& ground)
        : content(content)
        , spawner(instantiator, content)
        , registry(handlers, spawner)
        , map(registry, handlers, view, ground)
    {
    }

    // A new object of the kind placed in the map at (x, 0, z), with a box a click can hit.
    T& Place(float x, float z)
    {
        // The prefab's name is the kind's letter with "1" added. The first object of a kind builds
        // the prefab, and later ones use it again.
        const std::string name = std::string(1, T::Traits.letter) + "1";
        if (!content.prefabs.contains(name))
            content.prefabs[name] = &world::WorldObjectPrefabs::PlacedObject<T>(name);
        map.Place(name, {x, 0.0f, z});
        // The object is read back by its position, which is also how the controller finds it
        // later.
        T* placed = map.Get(foundation::PositionKey::Of(x, z));
        EXPECT_NE(placed, nullptr);
        // The type of `placed` depends on T, so the compiler needs the word `template` to read the
        // angle bracket as a template argument.
        placed->gameObject().template AddComponent<engine::BoxCollider>();
        return *placed;
    }

    support::FakePrefabSource& content;
    world::WorldObjectSpawner<T> spawner;
    world::PlacedObjectRegistry<T> registry;
    world::WorldObjectMap<T> map;
};

// The controller with the five placement maps, a routine host, the mode panel and gauge, and a
// HUD with its map panel and run toggle.
class WorldPipelineTest : public WorldControllerLoopbackTest {
protected:
    WorldPipelineTest()
    {
        // The base fixture has already given the controller a smaller set of parts. It is replaced
        // here, before any test calls Start. `parts` is a member so that tests can look at the
        // mode panel afterwards.
        parts.units = &container.Resolve<world::CharacterViewFactory>();
        parts.views = &container.Resolve<world::IWorldObjectViewFactory>();
        parts.routineHost = &engine::GameObject::Create("routines").AddComponent<world::WorldRoutineHost>();
        parts.modePanel = &engine::GameObject::Create("mode").AddComponent<world::ModePanel>();
        parts.modePanel->SetVisible(false);
        parts.mapA = &a.map;
        parts.mapB = &b.map;
        // The order matters: RemovePlacedObject searches the maps in this order and stops at the
        // first that holds the key.
        parts.removable = {&c.map, &d.map, &e.map};
        controller->SetParts(parts);
        controller->Construct(handler, switcher, dialogs, fillBar, *login, notices, *flow, &gauge);
        // Never started: the controller only uses their events and lines.
        engine::GameObject& hudObject = engine::GameObject::Create("hud");
        hudObject.SetActive(false);
        hud = &hudObject.AddComponent<ui::WorldHud>();
        hud->SecondActionButton = &engine::GameObject::Create("section").AddComponent<engine::Button>();
        mapPanel = &hudObject.AddComponent<ui::MapPanel>();
        runToggle = &ui::HudToggleButton::Create(engine::GameObject::Create("toggles").transform());
        // Button and toggle are attached to the HUD before it is injected, so the controller finds
        // them complete when it connects to their events.
        hud->RunToggle = runToggle;
        controller->InjectHud(*hud, *mapPanel);
    }

    // The texts of the envelopes the server received whose payload names the sub-command.
    std::vector<nlohmann::json> Envelopes(std::string_view sub) const
    {
        // Keeps just the payload of each match, so the tests read members such as the value or the
        // flag without going through the envelope.
        std::vector<nlohmann::json> found;
        for (const auto& envelope : TextsOfType(TextConstants::MessageType)) {
            if (envelope["payload"][std::string(TextConstants::MemberSubCommand)] == sub)
                found.push_back(envelope["payload"]);
        }
        return found;
    }

    // A server envelope whose first entry names the sub-command, with the entry's other members.
    static std::string ServerEnvelope(std::string_view sub, std::string_view members)
    {
        // The members are pasted in as raw JSON after the name and need no leading comma: a
        // sub-command x with "cell":7 gives the entry {"name":"x","cell":7}.
        return std::string(R"({"type":"x","kind":"envelope","list":{"items":[{"name":")") + std::string(sub) + "\","
            + std::string(members) + "}]}}";
    }

    // Runs frames of the player (the routines) for the seconds, a tenth of a second each.
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest number of steps, so a product slightly below a whole
        // number does not lose one; 0.6 s makes 6 steps. Unlike Frames, this neither delivers
        // messages nor calls the controller's update.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            player.Step(0.1f);
    }

    foundation::ContainerPrefabInstantiator instantiator{container};
    support::FakePrefabSource content;
    foundation::TypeHandlerRegistry handlers;
    support::SquareViewGrid view;
    OpenGround ground;
    // The five kinds hold references to the members above, from the instantiator to the ground,
    // and must stay declared below them.
    PlacedKind<world::WorldObjectK> a {instantiator, content, handlers, view, ground};
    PlacedKind<world::WorldObjectS> b {instantiator, content, handlers, view, ground};
    PlacedKind<world::WorldObjectW> c {instantiator, content, handlers, view, ground};
    PlacedKind<world::WorldObjectH> d {instantiator, content, handlers, view, ground};
    PlacedKind<world::WorldObjectM> e {instantiator, content, handlers, view, ground};
    world::WorldParts parts;
    world::ModeGauge& gauge = engine::GameObject::Create("gauge").AddComponent<world::ModeGauge>();
    ui::WorldHud* hud = nullptr;
    ui::MapPanel* mapPanel = nullptr;
    ui::HudToggleButton* runToggle = nullptr;
};

// The height does not enter the key, so (5, 0, 6) and (5, 1, 6) are the same place.
std::int64_t KeyAt(engine::Vector3 position) { return foundation::PositionKey::Of(position.x, position.z); }

TEST_F(WorldPipelineTest, RemovingAPlacedObjectTriesMapsCDAndEInOrderAtOnceOrAfterTheDelay)
{
    StartConnected();
    const std::int64_t shared = foundation::PositionKey::Of(1.0f, 1.0f);
    // Two kinds share one position and thus one key, which is legal because each kind has its own
    // map. The order of the search shows in which of the two disappears.
    d.Place(1.0f, 1.0f);
    e.Place(1.0f, 1.0f);
    controller->RemovePlacedObject(shared, 0.0f);
    EXPECT_EQ(d.map.Get(shared), nullptr) << "D comes before E";
    EXPECT_NE(e.map.Get(shared), nullptr) << "and only the first that holds it loses it";

    c.Place(2.0f, 2.0f);
    const std::int64_t later = foundation::PositionKey::Of(2.0f, 2.0f);
    // The delay of 0.7 s is tested from both sides: the object is there after 0.6 s and gone after
    // 0.8 s.
    controller->RemovePlacedObject(later, 0.7f);
    Run(0.6f);
    EXPECT_NE(c.map.Get(later), nullptr) << "not before 0.7 s";
    Run(0.2f);
    EXPECT_EQ(c.map.Get(later), nullptr);

    // Outside the maps, the region's own objects are destroyed.
    engine::Ref<world::WorldObjectW> first(&engine::GameObject::Create("first").AddComponent<world::WorldObjectW>());
    engine::Ref<world::WorldObjectW> second(&engine::GameObject::Create("second").AddComponent<world::WorldObjectW>());
    controller->AddWorldObject(10, *first);
    controller->AddWorldObject(11, *second);
    controller->RemovePlacedObject(10, 0.0f);
    controller->RemovePlacedObject(11, 0.7f);
    // A step of zero length lets the engine carry out pending destructions while no time passes,
    // which separates "at once" from "after the delay".
    player.Step(0.0f);
    EXPECT_FALSE(first) << "destroyed at once";
    // A delayed removal has two parts: the key is forgotten immediately, so nothing else can find
    // the object, and the object itself stays in the world until the delay is over.
    EXPECT_EQ(controller->FindWorldObject(11), nullptr) << "taken out at once";
    EXPECT_TRUE(second) << "destroyed only after the delay";
    Run(0.8f);
    EXPECT_FALSE(second);

    engine::LogCapture capture;
    controller->RemovePlacedObject(12, 0.0f);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, TextConstants::WorldPlacedObjectUnknownLog));
}

TEST_F(WorldPipelineTest, ARegionReportDestroysTheRegionsObjects)
{
    EnterWorld();
    engine::Ref<world::WorldObjectK> placed(&engine::GameObject::Create("placed").AddComponent<world::WorldObjectK>());
    controller->AddWorldObject(5, *placed);
    // Objects added with AddWorldObject belong to the region reported last. A new report destroys
    // them and clears their keys, so that a later message cannot reach one by an old key.
    controller->ReportRegion({});
    player.Step(0.0f);
    EXPECT_FALSE(placed);
    EXPECT_EQ(controller->FindWorldObject(5), nullptr);
}

TEST_F(WorldPipelineTest, AnActOnAPlacedObjectTakesItOnceTheServerAgrees)
{
    // The first act is agreed, the second refused.
    server.On(TextConstants::MessageTypeReply)
        .Reply(R"({"type":"unitReply","status":"ok"})")
        .NextTurn()
        .Reply(R"({"type":"unitReply","status":"declined"})");
    EnterWorld();
    // Placed 0.2 from the avatar, so the act needs no walk and completes in the first step. The
    // key is taken from where the object really stands.
    world::WorldObjectW& bush = c.Place(10.2f, -20.0f);
    const std::int64_t key = KeyAt(bush.transform().position());

    controller->OnWorldHits({HitOn(bush.gameObject(), {})});
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::Act);
    player.Step(0.1f); // the avatar stands within reach: the act completes and is reported
    // The key is pending from the moment the act is reported until the server answers; the answer
    // itself names no object, so this is how the controller knows which one was meant.
    EXPECT_EQ(controller->PendingKey(), key);

    ASSERT_TRUE(Pump([this] { return !Envelopes(TextConstants::MessageTypeWorld7).empty(); }));
    EXPECT_EQ(Envelopes(TextConstants::MessageTypeWorld7)[0][std::string(TextConstants::MemberValue)], key);
    // The agreement is settled and sent on, but the object is still in its map. It goes with game
    // time, which moves again only in the Run below.
    EXPECT_EQ(controller->PendingKey(), std::nullopt);
    EXPECT_NE(c.map.Get(key), nullptr) << "the object stays for the act's moment";
    Run(0.8f);
    EXPECT_EQ(c.map.Get(key), nullptr);

    world::WorldObjectW& other = c.Place(10.0f, -20.3f);
    controller->OnWorldHits({HitOn(other.gameObject(), {})});
    player.Step(0.1f);
    ASSERT_TRUE(controller->PendingKey());
    ASSERT_TRUE(Pump([this] { return !controller->PendingKey(); })) << "a refusal ends the wait";
    // An agreement with nothing pending takes nothing either.
    server.Latest()->Send(R"({"type":"unitReply","status":"ok"})");
    server.Latest()->Send(R"({"type":"other","status":"ok","text":"marker"})");
    ASSERT_TRUE(Pump([this] { return !notices.shown.empty(); }));
    // As long as the wait that removed the first object. If the stray agreement had taken this
    // one, it would be gone by now.
    Run(0.8f);
    EXPECT_NE(c.map.Get(KeyAt(other.transform().position())), nullptr);
    Settle();
    EXPECT_EQ(Envelopes(TextConstants::MessageTypeWorld7).size(), 1u);
}

TEST_F(WorldPipelineTest, ServerMessagesRemoveAndStagePlacedObjectsAndSkipWhatDoesNotExist)
{
    EnterWorld();
    const std::int64_t beast = KeyAt(d.Place(3.0f, 3.0f).transform().position());
    const std::int64_t crate = KeyAt(e.Place(4.0f, 4.0f).transform().position());
    auto& hut = engine::GameObject::Create("hut").AddComponent<world::WorldObjectK>();
    // An own scale other than 1 lets the test tell a stage that is worked out from the own scale
    // from one that simply sets a fixed size.
    hut.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    controller->AddWorldObject(7, hut);

    engine::LogCapture capture;
    const auto send = [this](std::string_view sub, const std::string& members) {
        server.Latest()->Send(ServerEnvelope(sub, members));
    };
    send(TextConstants::MessageTypeWorld7, "\"value\":" + std::to_string(beast));
    // The flag says whether the object is used up: 0 leaves it standing and sets stage 2, while
    // the 1 in the next message removes the crate. Numbers are accepted for the flag here and
    // false further down, and the crate's key comes as a string.
    send(TextConstants::MessageTypeWorld6, R"("cell":7,"value":2,"flag":0)");
    send(TextConstants::MessageTypeWorld6, "\"cell\":\"" + std::to_string(crate) + R"(","value":0,"flag":1)");
    // Each of these is logged and skipped: an unknown key, an unreadable key, no stage, a key
    // that is no number.
    send(TextConstants::MessageTypeWorld6, R"("cell":99,"value":2,"flag":false)");
    send(TextConstants::MessageTypeWorld6, R"("cell":"abc","value":2)");
    send(TextConstants::MessageTypeWorld6, R"("cell":7)");
    send(TextConstants::MessageTypeWorld7, R"("value":true)");
    ASSERT_TRUE(Pump([&hut] { return hut.Stage() == 2; }));
    send(TextConstants::MessageTypeWorld6, R"("cell":7,"value":3,"flag":false)");
    ASSERT_TRUE(Pump([&hut] { return hut.Stage() == 3; })) << "the pipeline goes on after the bad ones";

    // Stages are worked out from the own scale of 2, not from the current one: stage 2 gives 2 *
    // 0.75 = 1.5 and stage 3 gives 2 * 0.5 = 1. Building on the stage before would give 1.5 * 0.5
    // = 0.75.
    EXPECT_EQ(hut.transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f)) << "stage 3 is half the own scale";
    EXPECT_EQ(e.map.Get(crate), nullptr) << "a used-up object goes at once";
    // No game time has passed since the message, because Pump does not move the clock, so the
    // delayed removal is still ahead.
    EXPECT_NE(d.map.Get(beast), nullptr) << "a taken one after the act's moment";
    Run(0.8f);
    EXPECT_EQ(d.map.Get(beast), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, TextConstants::WorldPlacedObjectUnknownLog));
    EXPECT_EQ(capture.Messages(engine::LogType::Error).size(), 4u) << "one line for each skipped message";
}

TEST_F(WorldPipelineTest, AnActivityAtAUsableStructureShowsTheModeAndUsesTheStructureUp)
{
    // The duration in this answer is the value the gauge shows once the mode begins.
    server.On(TextConstants::MessageTypeUnit1).Reply(R"({"type":"unitMove","status":"ok","duration":5})");
    EnterWorld();
    world::WorldObjectK& well = a.Place(10.2f, -20.0f);
    // Without this flag, a click on the structure gives no command at all.
    well.SetUsable(true);
    const std::int64_t key = KeyAt(well.transform().position());

    controller->OnWorldHits({HitOn(well.gameObject(), {})});
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::HoldFirst);
    player.Step(0.1f);
    ASSERT_TRUE(Pump([this] { return units.CommandMode(); }));
    EXPECT_TRUE(parts.modePanel->IsVisible());
    EXPECT_FLOAT_EQ(gauge.Value(), 5.0f);
    EXPECT_FALSE(hud->SecondActionButton->gameObject().activeSelf()) << "the HUD's section hides";

    // The end of the activity comes from the server, not from a clock on the client; it takes back
    // the mode, the panel and the hidden HUD section together.
    server.Latest()->Send(R"({"type":"activityEnd","status":"ok"})");
    ASSERT_TRUE(Pump([this] { return !units.CommandMode(); }));
    EXPECT_FALSE(parts.modePanel->IsVisible());
    EXPECT_TRUE(hud->SecondActionButton->gameObject().activeSelf());
    EXPECT_EQ(a.map.Get(key), nullptr) << "the used-up structure leaves its map";
    ASSERT_TRUE(Pump([this] { return !Envelopes(TextConstants::MessageTypeWorld6).empty(); }));
    const nlohmann::json report = Envelopes(TextConstants::MessageTypeWorld6)[0];
    // The client reports the same key with value 0 and the flag set, which is how a used-up object
    // is described in the other direction as well.
    EXPECT_EQ(report[std::string(TextConstants::MemberCellIndex)], key);
    EXPECT_EQ(report[std::string(TextConstants::MemberValue)], 0);
    EXPECT_EQ(report[std::string(TextConstants::MemberFlag)], true);

    // An object that is not used up takes the value as its stage.
    auto& hut = engine::GameObject::Create("hut").AddComponent<world::WorldObjectK>();
    controller->AddWorldObject(KeyAt({5.0f, 0.0f, 6.0f}), hut);
    // The position has height 1 while the object was added under height 0. It is found all the
    // same, because the key is made from x and z.
    controller->OnObjectToggled({5.0f, 1.0f, 6.0f}, 2, false);
    EXPECT_EQ(hut.Stage(), 2);
    EXPECT_EQ(hut.transform().localScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
}

TEST_F(WorldPipelineTest, ARefusedHoldCancelsTheCommandAndLocksTheRunToggleForTheCooldown)
{
    server.On(TextConstants::MessageTypeUnit1).Reply(R"({"type":"unitMove","status":"busy"})");
    EnterWorld();
    // SetProfileState replaces the whole profile, so the current one is copied and a single number
    // changed. That number is the cooldown of 2 s measured below.
    net::ProfileState profile = units.ProfileState();
    profile.NumberB = 2.0f;
    units.SetProfileState(profile);
    world::WorldObjectS& hall = b.Place(10.2f, -20.0f);
    hall.SetEnterable(true);

    controller->OnWorldHits({HitOn(hall.gameObject(), {})});
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::HoldSecond);
    // The avatar stands beside the hall, so one step completes the approach and puts the request
    // to the server, which answers "busy".
    player.Step(0.1f);
    ASSERT_TRUE(Pump([this] { return runToggle->IsOn(); })) << "the cancel flips the run toggle";
    EXPECT_TRUE(units.Avatar()->Running());
    const auto* button = runToggle->GetComponent<engine::Button>();
    EXPECT_FALSE(button->enabled());
    // The lock holds at 1.8 s and is released by 2.1 s, on either side of the 2 s from the
    // profile.
    Run(1.8f);
    EXPECT_FALSE(button->enabled()) << "locked for the cooldown";
    Run(0.3f);
    EXPECT_TRUE(button->enabled());
    ASSERT_TRUE(Pump([this] { return !Envelopes(TextConstants::MessageTypeWorld8).empty(); }));
    EXPECT_EQ(Envelopes(TextConstants::MessageTypeWorld8)[0][std::string(TextConstants::MemberFlag)], true);
}

TEST(WorldClicks, EachPlacedKindGivesItsCommandAndStopDistance)
{
    using world::CharacterCommand;
    // These tests have no fixture, so they make the engine's player themselves before they create
    // objects.
    engine::Player player;
    // The type is passed as an argument through std::type_identity, because a template argument
    // cannot be written plainly in a call to a lambda.
    const auto make = []<typename T>(std::type_identity<T>) -> T& {
        return engine::GameObject::Create("placed").AddComponent<T>();
    };
    auto& usable = make(std::type_identity<world::WorldObjectK> {});
    usable.SetUsable(true);
    auto& hall = make(std::type_identity<world::WorldObjectS> {});
    hall.SetEnterable(true);
    // Negative sizes count as their magnitude.
    hall.gameObject().AddComponent<engine::BoxCollider>().SetSize({4.0f, 9.0f, -6.0f});
    auto& boxless = make(std::type_identity<world::WorldObjectS> {});
    boxless.SetEnterable(true);
    struct Case {
        const char* what;
        // A reference is enough, since the engine keeps the objects alive while the table is in
        // use.
        const world::WorldObject& object;
        std::optional<CharacterCommand> kind;
        float stop;
    };
    const Case cases[] = {
        {"w", make(std::type_identity<world::WorldObjectW> {}), CharacterCommand::Act, 0.0f},
        {"h", make(std::type_identity<world::WorldObjectH> {}), CharacterCommand::Act, 0.0f},
        {"m", make(std::type_identity<world::WorldObjectM> {}), CharacterCommand::Act, 0.0f},
        {"usable k", usable, CharacterCommand::HoldFirst, 0.0f},
        {"other k", make(std::type_identity<world::WorldObjectK> {}), std::nullopt, 0.0f},
        {"enterable s", hall, CharacterCommand::HoldSecond, 3.0f},
        {"enterable s without a box", boxless, CharacterCommand::HoldSecond, 0.0f},
        {"other s", make(std::type_identity<world::WorldObjectS> {}), std::nullopt, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto command = world::WorldController::CommandFor(c.object);
        // Compares whether there is a command before looking into it. The ASSERT stops here on a
        // mismatch, so neither optional is read while empty.
        ASSERT_EQ(command.has_value(), c.kind.has_value());
        if (!command)
            continue;
        EXPECT_EQ(command->kind, *c.kind);
        EXPECT_FLOAT_EQ(command->stopDistance, c.stop);
    }
}

TEST_F(WorldPipelineTest, ClicksTakeTheExitThenAClickableThenAPlacedObjectBeforeCharactersAndCells)
{
    EnterWorld();
    switcher.Show(&world);
    engine::GameObject& exit = engine::GameObject::Create("Exit");
    exit.AddComponent<world::ExitMarker>();
    engine::GameObject& lever = engine::GameObject::Create("Lever");
    int clicks = 0;
    subscriptions += lever.AddComponent<world::ClickableObject>().Clicked.Add([&clicks] { ++clicks; });
    // A structure without its usable flag. It must be passed over in a click, not use the click
    // up.
    world::WorldObjectK& idle = a.Place(30.0f, 30.0f);
    world::WorldObjectW& bush = c.Place(12.0f, -20.0f);
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.AddComponent<world::MapCellObject>().SetCellKind(2);
    const engine::RaycastHit cell = HitOn(ground, {11.0f, 0.0f, -19.0f});
    const engine::RaycastHit exitHit = HitOn(exit, {});

    // The hits are listed against their rank, with the cell first and the exit last. If the order
    // of the list decided, the avatar would walk; what counts is the kind of object that was hit.
    controller->OnWorldHits({cell, HitOn(idle.gameObject(), {}), HitOn(bush.gameObject(), {}), HitOn(lever, {}), exitHit});
    EXPECT_TRUE(switcher.IsShown(&dialog));
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
    EXPECT_EQ(dialogs.Last().message, TextConstants::ExitMessage);
    EXPECT_EQ(dialogs.Last().Labels(), (std::vector<std::string> {std::string(TextConstants::ExitLabelA),
                                           std::string(TextConstants::ExitLabelB), std::string(TextConstants::ButtonLabelA)}));
    EXPECT_EQ(clicks, 0);
    // The third button means staying: the world screen returns and nothing is sent.
    dialogs.Last().Click(2);
    EXPECT_TRUE(switcher.IsShown(&world)) << "staying goes back";

    // The same hits without the exit: the clickable comes next and takes the whole click, so the
    // avatar gets no command from the bush.
    controller->OnWorldHits({cell, HitOn(idle.gameObject(), {}), HitOn(bush.gameObject(), {}), HitOn(lever, {})});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::Idle);

    auto& stranger = engine::GameObject::Create("Stranger").AddComponent<world::CharacterView>();
    // Marked as not being the own avatar, so it would count as a character if nothing came before
    // it.
    stranger.SetIdentity("Stranger", "stranger", false);
    controller->OnWorldHits(
        {cell, HitOn(stranger.gameObject(), {}), HitOn(idle.gameObject(), {}), HitOn(bush.gameObject(), {})});
    EXPECT_EQ(units.AvatarCommand(), world::CharacterCommand::Act)
        << "a placed object comes before characters, and the structure nobody uses is passed over";
    EXPECT_EQ(units.Avatar()->Target(), bush.transform().position());

    controller->OnWorldHits({exitHit});
    // The second button leaves for good, with a single command text to the server for the quit.
    dialogs.Last().Click(1);
    EXPECT_TRUE(engine::Application::quitRequested());
    ASSERT_TRUE(Pump([this] { return !TextsOfType(TextConstants::SimpleWorldType).empty(); }));
    EXPECT_EQ(TextsOfType(TextConstants::WorldCommandType).size(), 1u) << "the server hears that the player leaves";
}

TEST_F(WorldPipelineTest, TheExitMarkerAsksNothingWhileTheGuideWalksWithTheAvatar)
{
    // The spot is the avatar's own start, so the first update calls the guide. It begins 50 away
    // and is still on its way when the exit is clicked.
    settings.SpecialPoint = {10.0f, 0.0f, -20.0f};
    settings.PointB = {60.0f, 0.0f, -20.0f};
    EnterWorld();
    switcher.Show(&world);
    controller->Update();
    ASSERT_NE(controller->Guide(), nullptr);
    engine::GameObject& exit = engine::GameObject::Create("Exit");
    exit.AddComponent<world::ExitMarker>();

    controller->OnWorldHits({HitOn(exit, {})});
    EXPECT_TRUE(dialogs.OpenDialogs().empty());
    EXPECT_TRUE(switcher.IsShown(&world));
}

// Content names the click marks and the placed kinds with their flags; an instantiated copy
// keeps the flags, and the clicks read them.
TEST(WorldClicks, ContentPrefabsNameTheClickMarksAndThePlacedFlags)
{
    using world::CharacterCommand;
    engine::Player player;
    // The component types must be registered before the JSON is read, because the loader finds
    // them by the names in the content.
    world::WorldObjectPrefabs::RegisterPrefabComponents();
    const engine::GameObject* prefab = engine::PrefabLoader::FromJson(R"({"name": "Marks", "children": [
        {"name": "Exit", "components": [{"type": "ExitMarker"}]},
        {"name": "Lever", "components": [{"type": "ClickableObject"}]},
        {"name": "Mill", "components": [{"type": "WorldObjectK", "usable": true}]},
        {"name": "Shed", "components": [{"type": "WorldObjectK"}]},
        {"name": "Hall", "components": [{"type": "WorldObjectS", "enterable": true},
            {"type": "BoxCollider", "size": [4, 2, 8]}]},
        {"name": "Hut", "components": [{"type": "WorldObjectS", "enterable": false}]},
        {"name": "Bush", "components": [{"type": "WorldObjectW"}]},
        {"name": "Den", "components": [{"type": "WorldObjectH"}]},
        {"name": "Rock", "components": [{"type": "WorldObjectM"}]},
        {"name": "Odd", "components": [{"type": "WorldObjectK", "usable": "yes"}]}]})",
        "Marks");
    ASSERT_NE(prefab, nullptr);
    // The checks run on a copy, which shows that the flags survive instantiation as well as
    // loading.
    const engine::GameObject& copy = engine::GameObject::Instantiate(*prefab);
    const auto child = [&copy](std::string_view name) -> const engine::GameObject& {
        const engine::Transform* found = copy.transform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->gameObject();
    };
    EXPECT_NE(child("Exit").GetComponent<world::ExitMarker>(), nullptr);
    EXPECT_NE(child("Lever").GetComponent<world::ClickableObject>(), nullptr);
    // "yes" is a string where a boolean is expected. The component is left out rather than added
    // with a default, and the rest of the prefab still loads.
    EXPECT_EQ(child("Odd").GetComponent<world::WorldObjectK>(), nullptr) << "an unreadable flag skips the component";
    struct Case {
        const char* name;
        std::optional<CharacterCommand> kind;
        float stop;
    };
    const Case cases[] = {
        {"Mill", CharacterCommand::HoldFirst, 0.0f},
        {"Shed", std::nullopt, 0.0f},
        {"Hall", CharacterCommand::HoldSecond, 4.0f},
        {"Hut", std::nullopt, 0.0f},
        {"Bush", CharacterCommand::Act, 0.0f},
        {"Den", CharacterCommand::Act, 0.0f},
        {"Rock", CharacterCommand::Act, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* object = child(c.name).GetComponent<world::WorldObject>();
        ASSERT_NE(object, nullptr);
        const auto command = world::WorldController::CommandFor(*object);
        ASSERT_EQ(command.has_value(), c.kind.has_value());
        if (!command)
            continue;
        EXPECT_EQ(command->kind, *c.kind);
        EXPECT_FLOAT_EQ(command->stopDistance, c.stop);
    }
}

TEST_F(WorldPipelineTest, TheRunToggleTellsTheServerAndMapClicksPutTheAvatarThere)
{
    EnterWorld();
    // Another screen is shown first, so the check below proves that the click on the map itself
    // leads back to the world.
    switcher.Show(&loading);
    mapPanel->CellClicked.Raise({2, 3});
    EXPECT_TRUE(switcher.IsShown(&world));
    EXPECT_EQ(units.AvatarPosition(), grid.Coordinates().CellToWorld({2, 3}));
    // A point on the map is a pair of x and z: (5, -7) becomes (5, 0, -7), not a height of -7.
    mapPanel->PointClicked.Raise({5.0f, -7.0f});
    EXPECT_EQ(units.AvatarPosition(), engine::Vector3(5.0f, 0.0f, -7.0f));

    runToggle->Toggle();
    EXPECT_TRUE(units.Avatar()->Running());
    runToggle->Toggle();
    EXPECT_FALSE(units.Avatar()->Running());
    // Both changes are reported, each with the new state, so the first flag is true and the second
    // false.
    ASSERT_TRUE(Pump([this] { return Envelopes(TextConstants::MessageTypeWorld8).size() == 2; }));
    EXPECT_EQ(Envelopes(TextConstants::MessageTypeWorld8)[0][std::string(TextConstants::MemberFlag)], true);
    EXPECT_EQ(Envelopes(TextConstants::MessageTypeWorld8)[1][std::string(TextConstants::MemberFlag)], false);
}

TEST_F(WorldPipelineTest, FilledPointsHangTheWorldsAnchorsOnTheirStructures)
{
    StartConnected();
    world::WorldObjectK& tower = a.Place(1.5f, 2.0f);
    world::WorldObjectS& hall = b.Place(3.0f, 4.0f);
    // The provider is given anchors as plain objects, so their names matter: the first carries the
    // tower's own object name, the second the fixed name for kind B.
    auto& towerAnchor = engine::GameObject::Create(tower.ObjectName()).AddComponent<world::AreaFollower>();
    auto& hallAnchor = engine::GameObject::Create(std::string(TextConstants::AnchorNameB)).AddComponent<world::AreaFollower>();
    world::WorldAnchorProvider anchors({towerAnchor, hallAnchor});
    a.map.SetAnchorProvider(&anchors);
    b.map.SetAnchorProvider(&anchors);

    // The first two rows match the places of the tower and the hall. Nothing stands at (9, 9), so
    // no anchor is hung there, yet its key is still among the three placed ones.
    server.Latest()->Send(R"({"type":"position","status":"ok","points":[["1.5","2","a"],[3,4,"b"],[9,9,"c"]]})");
    ASSERT_TRUE(Pump([this] { return controller->HasPendingPoints(); }));
    fillBar.Advance(3.0f);

    EXPECT_TRUE(tower.IsAttached());
    EXPECT_EQ(towerAnchor.transform().parent(), &tower.transform());
    EXPECT_TRUE(hall.IsAttached()) << "no kind-A structure there: the kind-B one takes its anchor";
    EXPECT_EQ(hallAnchor.transform().parent(), &hall.transform());
    EXPECT_EQ(controller->PlacedKeys().size(), 3u);
}

} // namespace
