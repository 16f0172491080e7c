/*
 * Runs the world HUD on a test canvas and checks its buttons, labels, compass and chat flash. A
 * test may change the client configuration, then calls StartHud, drives the HUD with clicks, chat
 * events or frames, and reads the result from the widgets or from the fixture. The fixture holds
 * the far ends of these paths: the switcher knows the current screen, sent collects outgoing
 * messages, and the chat fakes raise activity or count openings. Configuration must be current
 * before StartHud, because the HUD is built under it.
 */
#include "ui/panels/WorldHud.h"
#include "engine/core/Subscription.h"

#include "engine/content/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/logging/ILogSink.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/requests/MapRequest.h"
#include "ui/ports/IChatService.h"
#include "ui/ports/IChatWindow.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsSettings.h"
#include "ui/widgets/HudToggleButton.h"

#include "tests/net/FakeTransport.h"
#include "tests/ui/SettingsTestSupport.h"
#include "tests/ui/ShellTestSupport.h"

#include "FakeChatService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using ui::WorldHud;

// Degrees between two angles, the short way round (359.99 and 0 are close).
float AngleGap(float a, float b)
{
    // The fmod folds away whole turns and the minimum picks the shorter side: 270 against -90
    // differs by 360, which folds to 0, while 350 against 10 gives 340 and then 20.
    const float gap = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(gap, 360.0f - gap);
}

using FakeChatService = uitest::FakeChatService;

// Open counts the calls and leaves the open flag alone, so a click on the chat button does not
// make this window report itself as open. Tests set the flag directly.
class FakeChatWindow : public ui::IChatWindow {
public:
    void Open() override { ++opened; }
    void Close() override { }
    bool IsOpen() const override { return open; }

    int opened = 0;
    bool open = false;
};

// The HUD on the canvas with its services: a switcher over probe screens, a connection over a
// fake transport, the chat service and window, and a world camera for the compass.
class WorldHudTest : public settingstest::SettingsScene {
protected:
    WorldHudTest()
    {
        engine::Application::SetVersion("1.4.2");
        Configure({});
        connection = std::make_unique<net::ServerConnection>(m_sink, std::make_unique<nettest::FakeTransport>());
        connection->Connect();
        // Recording starts after Connect. Tests compare the whole content or the size of sent, so
        // an extra message makes them fail too.
        subscriptions += connection->Sent.Add([this](const std::string& text) { sent.push_back(text); });
        for (int i = 0; i < 7; ++i)
            screens.push_back(std::make_unique<uitest::ProbeScreen>("Screen" + std::to_string(i + 1), screenLog));
    }
    ~WorldHudTest() override
    {
        // Released here and not left to the base class, whose members outlive this fixture's own.
        // The switcher, chat fakes and connection that the HUD was constructed with still exist at
        // this point, as does the configuration.
        session.reset();
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Application::ResetForTests();
    }

    // Overwrites the server address and key in its own copy, so whatever a test puts into those
    // two fields is lost while its other options pass through.
    static void Configure(foundation::ClientConfig config)
    {
        config.serverAddress = "ws://127.0.0.1:1/";
        config.scramblingKeyText = "test-key";
        foundation::ClientConfig::SetCurrent(std::move(config));
    }

    // The camera is created first because the set-up callback reads its transform for the compass.
    // Without a chat window the HUD gets a null pointer, while the chat service is passed either
    // way.
    WorldHud& StartHud(bool withChatWindow = true)
    {
        camera = &engine::GameObject::Create("WorldCamera");
        return Show<WorldHud>(WorldHud::CreatePrefab(), [this, withChatWindow](WorldHud& hud) {
            hud.Construct(switcher, *connection, &chat, withChatWindow ? &chatWindow : nullptr);
            hud.CompassSource = camera->transform();
            hud.Screens = {screens[0].get(), screens[1].get(), screens[2].get(), screens[3].get(), screens[4].get(),
                screens[5].get(), screens[6].get()};
        });
    }
    static Color ChatColour(const WorldHud& hud)
    {
        return hud.ChatButton->gameObject().GetComponent<engine::Image>()->color();
    }
    // The colours the chat button takes over the next frames of 0.05 s, one entry per change.
    std::vector<Color> WatchChatColour(const WorldHud& hud, int frames)
    {
        std::vector<Color> changes;
        // The starting colour is not itself an entry: a colour already present when watching
        // starts goes unreported, and two calls in a row join up without a repeat. Colours are
        // compared once per frame, so a change undone within one frame stays unseen.
        Color last = ChatColour(hud);
        for (int i = 0; i < frames; ++i) {
            Frame(0.05f);
            if (ChatColour(hud) != last)
                changes.push_back(last = ChatColour(hud));
        }
        return changes;
    }

    ui::ScreenSwitcher switcher;
    std::vector<std::string> screenLog;
    std::vector<std::unique_ptr<uitest::ProbeScreen>> screens;
    FakeChatService chat;
    FakeChatWindow chatWindow;
    std::unique_ptr<net::ServerConnection> connection;
    std::vector<std::string> sent;
    engine::GameObject* camera = nullptr;

private:
    foundation::SilentLogSink m_sink;
    engine::Subscriptions subscriptions;
};

TEST_F(WorldHudTest, TheLocationLineShowsTheVersionPositionAndCell)
{
    struct Case {
        engine::Vector3 position;
        engine::Vector2Int cell;
        std::string text;
    };
    // The heights 3 and 99 do not appear in the text, which carries X and Z only. Numbers drop
    // trailing zeros, so 1024.0 reads 1024.
    const Case cases[] = {
        {{12.5f, 3.0f, -7.25f}, {4, 9}, "1.4.2   X 12.5   Z -7.25   cell 4, 9"},
        {{0.0f, 0.0f, 0.0f}, {0, 0}, "1.4.2   X 0   Z 0   cell 0, 0"},
        {{-480.125f, 99.0f, 1024.0f}, {-1, 999}, "1.4.2   X -480.125   Z 1024   cell -1, 999"},
    };
    WorldHud& hud = StartHud();
    EXPECT_EQ(hud.VersionText, "1.4.2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hud.ShowLocation(c.position, c.cell);
        EXPECT_EQ(hud.LocationText->text(), c.text);
    }
}

TEST_F(WorldHudTest, TheCompassTurnsWithTheCameraYaw)
{
    struct Case {
        engine::Vector3 cameraAngles;
        float yaw;
    };
    const Case cases[] = {
        {{0.0f, 90.0f, 0.0f}, 90.0f},
        {{0.0f, -90.0f, 0.0f}, 270.0f}, // made positive
        {{0.0f, 450.0f, 0.0f}, 90.0f},
        {{30.0f, 45.0f, 0.0f}, 45.0f}, // the pitch is not shown
        {{0.0f, 0.0f, 0.0f}, 0.0f},
    };
    WorldHud& hud = StartHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        camera->transform().SetEulerAngles(c.cameraAngles);
        Frame();
        // Dial and needle both carry the yaw as a turn about z, with x and y staying at zero.
        // AngleGap does the z comparison because an angle that should be 0 may come back just
        // under 360.
        for (const engine::Transform* part : {&hud.CompassDial->transform(), hud.CompassNeedle.get()}) {
            const engine::Vector3 angles = part->eulerAngles();
            EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
            EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
            EXPECT_NEAR(AngleGap(angles.z, c.yaw), 0.0f, 1e-2f);
        }
    }
}

TEST_F(WorldHudTest, EachScreenButtonShowsItsScreen)
{
    WorldHud& hud = StartHud();
    const engine::Ref<engine::Button> buttons[] = {hud.ScreenButton1, hud.ScreenButton2, hud.ScreenButton3,
        hud.ScreenButton4, hud.ScreenButton5, hud.ScreenButton6, hud.ScreenButton7};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(i + 1);
        // Taken before the click, because the switcher must report it as the previous screen
        // afterwards. From the second pass on it is the screen opened one pass earlier.
        ui::IScreen* before = switcher.Current();
        Click(*buttons[i]);
        EXPECT_EQ(switcher.Current(), screens[i].get());
        EXPECT_EQ(switcher.Previous(), before);
    }
}

TEST_F(WorldHudTest, TheChatButtonOpensTheChatWindow)
{
    WorldHud& hud = StartHud();

    Click(*hud.ChatButton);

    EXPECT_EQ(chatWindow.opened, 1);
}

TEST_F(WorldHudTest, TheActionButtonsRaiseTheirEventsWhenSomeoneListens)
{
    engine::Subscriptions subscriptions;
    WorldHud& hud = StartHud();
    // Clicks with nobody subscribed must pass quietly and must not be kept for later: raised ends
    // with two entries although four clicks are made.
    Click(*hud.FirstActionButton);
    Click(*hud.SecondActionButton);

    std::vector<std::string> raised;
    subscriptions += hud.FirstActionRequested.Add([&raised] { raised.push_back("first"); });
    subscriptions += hud.SecondActionRequested.Add([&raised] { raised.push_back("second"); });
    Click(*hud.SecondActionButton);
    Click(*hud.FirstActionButton);

    EXPECT_EQ(raised, (std::vector<std::string> {"second", "first"}));
}

// The run toggle ends the button row with the shipped sprites; a click flips it.
TEST_F(WorldHudTest, TheRunToggleShowsTheShippedSpritesAndFlipsOnAClick)
{
    engine::Application::SetDataPath(std::filesystem::path(CLIENT_SOURCE_DIR) / "content" / "demo");
    WorldHud& hud = StartHud();
    ASSERT_TRUE(hud.RunToggle);
    EXPECT_TRUE(hud.RunToggle->transform().IsChildOf(hud.transform())) << "the copy's own toggle";
    ASSERT_TRUE(hud.RunToggle->OnSprite && hud.RunToggle->OffSprite);
    EXPECT_NE(hud.RunToggle->OnSprite->texture(), nullptr);
    const engine::Image& image = *hud.RunToggle->Image;
    EXPECT_EQ(image.sprite(), hud.RunToggle->OffSprite) << "off at the start";

    std::vector<bool> states;
    engine::Subscriptions subscriptions;
    subscriptions += hud.RunToggle->Toggled.Add([&states](bool on) { states.push_back(on); });
    Click(*hud.RunToggle);
    EXPECT_EQ(image.sprite(), hud.RunToggle->OnSprite);
    Click(*hud.RunToggle);
    EXPECT_EQ(states, (std::vector<bool> {true, false}));
}

TEST_F(WorldHudTest, TheMapButtonSendsTheMapRequest)
{
    WorldHud& hud = StartHud();

    Click(*hud.MapButton);

    EXPECT_EQ(sent, std::vector<std::string> {net::JsonHelper::Serialize(net::MapRequest {})});
}

TEST_F(WorldHudTest, TheConfigurationHidesItsButtonsAndTheWorldCanShowTheMapAgain)
{
    struct Case {
        std::string_view option;
        bool foundation::ClientConfig::*hide;
        engine::Ref<engine::Button> WorldHud::*button;
    };
    const Case cases[] = {
        {"second option", &foundation::ClientConfig::hideScreenButton2, &WorldHud::ScreenButton2},
        {"third option", &foundation::ClientConfig::hideScreenButton3, &WorldHud::ScreenButton3},
        {"fourth option", &foundation::ClientConfig::hideSecondActionButton, &WorldHud::SecondActionButton},
        {"fifth option", &foundation::ClientConfig::hideMapButton, &WorldHud::MapButton},
    };
    // Lists the buttons in the same order as the cases, so case i is expected to clear entry i
    // alone. With i = 1 the result is true, false, true, true.
    const auto shown = [](const WorldHud& hud) {
        std::vector<bool> states;
        for (const auto& button : {hud.ScreenButton2, hud.ScreenButton3, hud.SecondActionButton, hud.MapButton})
            states.push_back(button->gameObject().activeSelf());
        return states;
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].option);
        foundation::ClientConfig config;
        config.*cases[i].hide = true;
        Configure(config);
        WorldHud& hud = StartHud();
        std::vector<bool> expected(4, true);
        expected[i] = false;
        EXPECT_EQ(shown(hud), expected);
        EXPECT_TRUE(hud.ScreenButton1->gameObject().activeSelf());
    }

    foundation::ClientConfig config;
    config.hideMapButton = true;
    Configure(config);
    WorldHud& hud = StartHud();
    // Showing the panel brings the hidden map button back. The count of 1 below also covers the
    // four HUDs made in the loop, none of which may have sent anything.
    hud.SetPanelVisible(true);
    Click(*hud.MapButton);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(WorldHudTest, TheWorldSetsTheStatusAndShowsOrHidesTheLocationAndTheSection)
{
    WorldHud& hud = StartHud();

    hud.SetStatusText("Walking to the harbour");
    hud.SetLocationVisible(false);
    hud.SetSectionVisible(false);

    EXPECT_EQ(hud.StatusText->text(), "Walking to the harbour");
    EXPECT_FALSE(hud.LocationText->gameObject().activeSelf());
    EXPECT_FALSE(hud.SecondActionButton->gameObject().activeSelf());
    hud.SetLocationVisible(true);
    hud.SetSectionVisible(true);
    EXPECT_TRUE(hud.LocationText->gameObject().activeSelf());
    EXPECT_TRUE(hud.SecondActionButton->gameObject().activeSelf());
}

TEST_F(WorldHudTest, ChatActivityFlashesTheChatButtonSixTimesAndEndsWhite)
{
    WorldHud& hud = StartHud();
    const std::vector<Color> flash {
        Color::red(), Color::white(), Color::red(), Color::white(), Color::red(), Color::white()};

    // The flash may not colour the button inside Raise itself, because WatchChatColour takes its
    // starting colour after this call and would miss that first red.
    chat.received.Raise();
    // A second message 0.2 s later neither restarts nor extends the flash.
    std::vector<Color> changes = WatchChatColour(hud, 4);
    chat.received.Raise();
    // These 12 frames and the first 4 make 0.8 s, time enough for the six changes. Watching
    // resumes from the colour the first call ended on, so the lists join into one sequence.
    for (const Color& colour : WatchChatColour(hud, 12))
        changes.push_back(colour);

    EXPECT_EQ(changes, flash);
    EXPECT_FALSE(hud.IsFlashing());

    // Once it has ended, new activity flashes again.
    chat.received.Raise();
    EXPECT_EQ(WatchChatColour(hud, 16), flash);
}

TEST_F(WorldHudTest, NoFlashWhileTheChatWindowIsOpen)
{
    WorldHud& hud = StartHud();
    // Set after StartHud, so the HUD has to ask the window when the message arrives and cannot
    // rely on an answer from its construction.
    chatWindow.open = true;

    chat.received.Raise();

    EXPECT_FALSE(hud.IsFlashing());
    EXPECT_TRUE(WatchChatColour(hud, 16).empty());
}

TEST_F(WorldHudTest, WithoutAChatWindowTheFlashStillRuns)
{
    WorldHud& hud = StartHud(false);

    chat.received.Raise();

    EXPECT_EQ(WatchChatColour(hud, 16).size(), 6u);
}

TEST_F(WorldHudTest, ChatActivityWhileTheHudIsHiddenIsNotFlashedLater)
{
    WorldHud& hud = StartHud();
    // A message that arrives while the HUD is inactive must be dropped, so the 0.8 s after it is
    // shown again bring no colour change.
    hud.gameObject().SetActive(false);

    chat.received.Raise();
    hud.gameObject().SetActive(true);

    EXPECT_FALSE(hud.IsFlashing());
    EXPECT_TRUE(WatchChatColour(hud, 16).empty());
}

TEST_F(WorldHudTest, TheFlashStopsWhenTheChatButtonIsDestroyed)
{
    WorldHud& hud = StartHud();
    chat.received.Raise();
    WatchChatColour(hud, 2);
    ASSERT_TRUE(hud.IsFlashing());

    engine::Object::Destroy(hud.ChatButton->gameObject());
    // Plain frames replace WatchChatColour here, which would read the image of the destroyed
    // button.
    Frames(3, 0.05f);

    EXPECT_FALSE(hud.IsFlashing());
    chat.received.Raise();
    EXPECT_TRUE(hud.IsFlashing());
}

TEST_F(WorldHudTest, DestroyingTheHudStopsTheFlashAndLeavesTheChat)
{
    WorldHud& hud = StartHud();
    // Counted with the HUD already listening, so exactly one listener must be gone after its
    // destruction, whatever else is subscribed.
    const size_t listeners = chat.received.Count();
    chat.received.Raise();
    ASSERT_TRUE(hud.IsFlashing());

    engine::Object::Destroy(hud.gameObject());
    Frame();

    EXPECT_EQ(chat.received.Count(), listeners - 1);
    chat.received.Raise();
    // Neither the message nor the stopped flash may touch the destroyed HUD.
    Frames(10, 0.05f);
}

} // namespace
