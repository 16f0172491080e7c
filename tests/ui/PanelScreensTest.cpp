/*
 * Checks which panels each screen switches on and off when it is entered and left, and how the
 * chat window toggle returns to the screen it covered. The fixture makes one scene object per
 * panel, keeps them by name and fills a registry from which the screens get their panels. Panels
 * without a class of their own here are played by numbered generic ones, matched to panel keys
 * anew for each screen. Results are read back as the set of names whose objects are active. The
 * toggle tests build on the same fixture and add a switcher and a container.
 */
#include "PanelTestSupport.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "tests/support/ScopedPersistentData.h"
#include "ui/screens/BlankPanelScreen.h"
#include "ui/screens/CallbackPanelScreen.h"
#include "ui/screens/ChatPanelScreen.h"
#include "ui/panels/ChatScreenPanel.h"
#include "ui/screens/ExclusivePanelScreen1.h"
#include "ui/screens/ExclusivePanelScreen2.h"
#include "ui/screens/ExclusivePanelScreen3.h"
#include "ui/screens/ExclusivePanelScreen4.h"
#include "ui/screens/ExclusivePanelScreen5.h"
#include "ui/screens/ExclusivePanelScreen6.h"
#include "ui/ports/IBattleOptions.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/ports/IBoardView.h"
#include "ui/ports/IInventoryScreen.h"
#include "ui/ports/IMatchScreen.h"
#include "ui/ports/IServerPanel.h"
#include "ui/screens/InventoryPanelScreen.h"
#include "ui/screens/LoginPanelScreen.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/MapPanelScreen.h"
#include "ui/screens/MatchPanelScreen.h"
#include "ui/screens/PairOverlayScreen.h"
#include "ui/screens/PanelRegistry.h"
#include "ui/prefabs/PanelPrefabs.h"
#include "ui/screens/PanelScreenToggle.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/screens/ServerPanelScreen.h"
#include "ui/screens/SingleOverlayScreen.h"
#include "ui/screens/SwapPanelScreen.h"
#include "ui/screens/WorldPanelScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::set<std::string>;

// Empty because a generic panel is switched through its game object alone, which lets one class
// stand in for many panel classes.
class GenericPanel : public engine::Behaviour { };

// A panel of a later subsystem: switching it switches its object, as theirs do.
template<typename Interface>
class ViewPanel : public engine::Behaviour, public Interface {
public:
    void SetVisible(bool visible) override { gameObject().SetActive(visible); }
};

class InventoryViewPanel final : public ViewPanel<ui::IInventoryScreen> {
public:
    void RequestRefresh() override { }
};

// The order of calls made on the fake world, kept outside it so that a test can read it.
struct Journal {
    std::vector<std::string> calls;
};

// Plays both the world and its units, and Units returns the object itself. The two stop calls
// therefore land in one journal in the order they were made; the other calls leave no trace.
class FakeWorld final : public ui::IWorldController, public ui::IUnitCommandController {
public:
    explicit FakeWorld(Journal& journal)
        : m_journal(journal)
    {
    }
    engine::Vector3 AvatarPosition() const override { return {}; }
    engine::Quaternion AvatarRotation() const override { return engine::Quaternion::identity(); }
    void StopAvatar() override { m_journal.calls.push_back("stop avatar"); }
    void SetCommandMode(bool) override { }
    std::string CurrentActionText() const override { return {}; }
    float CommandCooldown() const override { return 0; }
    void StopAutoWalk() override { m_journal.calls.push_back("stop walk"); }
    ui::IUnitCommandController& Units() override { return *this; }
    // The empty braces give an array of three null pointers, not an array without elements.
    std::array<ui::ICellObjectMap*, 3> CellMaps() override { return {}; }
    engine::Vector3 TargetPosition() const override { return {}; }
    void CommandAvatar(ui::CharacterCommand, engine::Vector3) override { }
    void SyncMirroredValue() override { }
    engine::Ref<ui::HudToggleButton> CooldownButton() override { return {}; }

private:
    Journal& m_journal;
};

// The flag starts out false and is public, so a test can turn it on between two calls to Enter.
class Options final : public ui::IBattleOptions {
public:
    bool FirstFlag() const override { return flag; }
    bool flag = false;
};

class ResetHook final : public ui::IBoardResetHook {
public:
    void ResetBoard() override { ++resets; }
    int resets = 0;
};

// The classes of the panels the screens switch by their objects, registered in the scene's groups.
const ui::PanelKey hud = ui::PanelKeyOf<ui::WorldHud>();
const ui::PanelKey parameters = ui::PanelKeyOf<ui::GameParametersPanel>();
const ui::PanelKey graphics = ui::PanelKeyOf<ui::GraphicsSettingsPanel>();
const ui::PanelKey replies = ui::PanelKeyOf<ui::ReplyListPanel>();
const ui::PanelKey messages = ui::PanelKeyOf<ui::MessagePanel>();
const ui::PanelKey text = ui::PanelKeyOf<ui::TextPanel>();
const ui::PanelKey detail = ui::PanelKeyOf<ui::RecordDetailPanel>();
const ui::PanelKey loading = ui::PanelKeyOf<ui::LoadingStatusView>();
const ui::PanelKey fillBar = ui::PanelKeyOf<ui::TimedFillBar>();

// Which generic panel (1 to 8) stands for which class.
using StandIns = std::vector<std::pair<ui::PanelKey, int>>;

// One scene object per panel a screen can name; generic panels 1 to 8 are separate objects, and
// each screen gets them under its own numbering.
class PanelScreensTest : public paneltest::PanelScene {
protected:
    // The panel members are created by their initializers before this body runs, so Add can
    // already reach their objects. Afterwards 15 names are known: seven panels with types of their
    // own and eight generic ones.
    PanelScreensTest()
    {
        Add("chat", chat);
        Add("map", map);
        Add("login", login);
        Add("inventory", inventory);
        Add("match", match);
        Add("board", board);
        Add("server", server);
        for (int i = 1; i <= 8; ++i) {
            auto& panel = engine::GameObject::Create("panel" + std::to_string(i)).AddComponent<GenericPanel>();
            generic.push_back(&panel);
            Add("panel" + std::to_string(i), panel);
        }
    }

    template<typename T>
    void Add(const std::string& name, T& panel)
    {
        // The name is the key of the map, and emplace keeps the first entry when a name comes
        // twice, so each panel needs a name of its own.
        panel.gameObject().SetName(name);
        m_all.emplace(name, &panel.gameObject());
    }

    // The login form reads what it remembers at Start: never the user's own data.
    support::ScopedPersistentData data;

    // Numbers run from 1 to 8 and match the object names: P(1) is generic[0], the object "panel1".
    // There is no range check.
    engine::Component& P(int number) { return *generic[static_cast<size_t>(number - 1)]; }

    // The registry as the scene fills it, with the generic panels standing in for their classes.
    void Register(ui::PanelRegistry& panels, const StandIns& standIns, ui::ChatScreenPanel* chatPanel = nullptr)
    {
        using ui::PanelGroup;
        // A test that brings its own chat panel passes it here, and it then takes the place of the
        // fixture's panel instead of being registered beside it.
        panels.Register(chatPanel ? *chatPanel : chat, PanelGroup::Main);
        panels.Register(map, PanelGroup::Main);
        panels.Register(login, PanelGroup::Main);
        // The cast passes the panel as its interface and not as the test's own class, which the
        // screens do not know.
        panels.Register(static_cast<ui::IInventoryScreen&>(inventory), PanelGroup::Main);
        panels.Register(static_cast<ui::IMatchScreen&>(match), PanelGroup::Main);
        panels.Register(static_cast<ui::IBoardView&>(board), PanelGroup::Main);
        panels.Register(static_cast<ui::IServerPanel&>(server));
        for (const auto& [key, number] : standIns) {
            // Chooses the group by key, not by number. For {{text, 1}, {hud, 2}}, panel1 goes into
            // Named and panel2 into Main. The keys graphics, text, detail, loading and fillBar all
            // end up in Named.
            const bool main = key == hud || key == parameters || key == replies || key == messages;
            panels.Register(key, ui::PanelSwitch::Generic(P(number)), main ? PanelGroup::Main : PanelGroup::Named);
        }
    }

    // Brings all panels to one known state, so that whatever differs afterwards was done by the
    // screen under test.
    void SetAll(bool visible)
    {
        for (auto& [name, object] : m_all)
            object->SetActive(visible);
    }
    Names Visible() const
    {
        Names names;
        for (const auto& [name, object] : m_all) {
            // Reads the object's own switch, the one SetActive sets, and not a state inherited
            // from a parent.
            if (object->activeSelf())
                names.insert(name);
        }
        return names;
    }
    Names All() const
    {
        Names names;
        for (const auto& [name, object] : m_all)
            names.insert(name);
        return names;
    }

    ui::ChatScreenPanel& chat = engine::GameObject::Create("chat").AddComponent<ui::ChatScreenPanel>();
    ui::MapPanel& map = engine::GameObject::Create("map").AddComponent<ui::MapPanel>();
    // Declared after data, so the scoped storage is in place before the form exists.
    ui::LoginScreen& login = engine::GameObject::Create("login").AddComponent<ui::LoginScreen>();
    InventoryViewPanel& inventory = engine::GameObject::Create("inventory").AddComponent<InventoryViewPanel>();
    ViewPanel<ui::IMatchScreen>& match
        = engine::GameObject::Create("match").AddComponent<ViewPanel<ui::IMatchScreen>>();
    ViewPanel<ui::IBoardView>& board = engine::GameObject::Create("board").AddComponent<ViewPanel<ui::IBoardView>>();
    ViewPanel<ui::IServerPanel>& server
        = engine::GameObject::Create("server").AddComponent<ViewPanel<ui::IServerPanel>>();
    std::vector<GenericPanel*> generic;
    // Must stay above world, which is initialized with a reference to it.
    Journal journal;
    FakeWorld world {journal};
    Options options;
    ResetHook resetHook;

private:
    // Holds plain pointers that are not cleared when a panel is destroyed. A test that destroys
    // one must not call SetAll or Visible afterwards.
    std::map<std::string, engine::GameObject*> m_all;
};

// Runs every screen through three steps: enter with all panels off, enter with all panels on, and
// leave with all panels on. The first step shows what Enter switches on, the second what it
// switches off, and the third what Exit switches off.
TEST_F(PanelScreensTest, EachScreenSwitchesItsPanelsAndLeavingUndoesOneThing)
{
    using Make = std::function<std::unique_ptr<ui::IScreen>(const ui::PanelRegistry&)>;
    // The screen type appears only as a template argument and cannot be deduced, hence the calls
    // written as make.operator()<Screen>(). This serves the screens built from the registry alone;
    // MatchPanelScreen and WorldPanelScreen take more arguments and bring lambdas of their own.
    const auto make = []<typename Screen>() -> Make {
        return [](const ui::PanelRegistry& panels) { return std::make_unique<Screen>(panels); };
    };
    const StandIns mainFour {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}};
    struct Case {
        const char* screen;
        StandIns standIns;
        Make make;
        Names shown;
        // Holds the panels that Enter must switch off. A panel in neither set must keep its state,
        // so leaving a name out of a row is a statement too.
        Names hidden;
        // The panel that leaving hides, when it hides one.
        const char* exitHides;
    };
    // Panel numbers mean something only within their row: panel1 is the text panel for
    // SwapPanelScreen but the hud for ChatPanelScreen. The panel hidden on leaving has a field of
    // its own because it cannot be derived from the shown set: PairOverlayScreen shows panel1 and
    // panel2 but hides only panel1, and BlankPanelScreen hides none.
    const Case cases[] = {
        {"MatchPanelScreen", mainFour,
            [&](const ui::PanelRegistry& panels) {
                return std::make_unique<ui::MatchPanelScreen>(panels, options, &resetHook);
            },
            {"match", "board"}, {"chat", "map", "panel1", "login", "inventory", "panel2", "panel3", "panel4"}, "match"},
        {"BlankPanelScreen", mainFour, make.operator()<ui::BlankPanelScreen>(), {},
            {"chat", "map", "panel1", "login", "inventory", "panel2", "match", "board", "panel3", "panel4"}, nullptr},
        {"PairOverlayScreen", {{fillBar, 1}, {hud, 2}}, make.operator()<ui::PairOverlayScreen>(), {"panel1", "panel2"},
            {}, "panel1"},
        {"WorldPanelScreen", {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}, {loading, 5}},
            [&](const ui::PanelRegistry& panels) { return std::make_unique<ui::WorldPanelScreen>(panels, world, world); },
            {"panel1"}, {"chat", "map", "login", "inventory", "panel2", "match", "board", "panel3", "panel4", "panel5"},
            "panel1"},
        {"ExclusivePanelScreen1",
            {{parameters, 1}, {hud, 2}, {replies, 3}, {messages, 4}, {graphics, 5}, {text, 6}, {detail, 7},
                {loading, 8}},
            make.operator()<ui::ExclusivePanelScreen1>(), {"panel1"},
            {"chat", "map", "panel2", "login", "inventory", "panel3", "match", "board", "panel4", "panel5", "panel6",
                "panel7", "panel8"},
            "panel1"},
        {"LoginPanelScreen", {}, make.operator()<ui::LoginPanelScreen>(), {"login"}, {}, "login"},
        {"CallbackPanelScreen", mainFour, make.operator()<ui::CallbackPanelScreen>(), {},
            {"chat", "map", "panel1", "login", "inventory", "panel2", "match", "board", "panel3", "panel4"}, nullptr},
        {"SwapPanelScreen", {{text, 1}, {hud, 2}}, make.operator()<ui::SwapPanelScreen>(), {"panel1"}, {"panel2"},
            "panel1"},
        {"ExclusivePanelScreen2", {{hud, 1}, {parameters, 2}, {replies, 3}, {graphics, 4}},
            make.operator()<ui::ExclusivePanelScreen2>(), {"panel4"},
            {"chat", "map", "panel1", "login", "inventory", "panel2", "panel3"}, "panel4"},
        {"InventoryPanelScreen", mainFour, make.operator()<ui::InventoryPanelScreen>(), {"inventory"},
            {"chat", "map", "panel1", "login", "panel2", "match", "panel3", "panel4"}, "inventory"},
        {"ChatPanelScreen", mainFour, make.operator()<ui::ChatPanelScreen>(), {"chat"},
            {"map", "panel1", "login", "inventory", "panel2", "match", "panel3", "panel4"}, "chat"},
        {"ExclusivePanelScreen3", {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}},
            make.operator()<ui::ExclusivePanelScreen3>(), {"panel3"},
            {"chat", "map", "panel1", "login", "inventory", "match", "panel2", "board", "panel4"}, "panel3"},
        {"SingleOverlayScreen", {{loading, 1}}, make.operator()<ui::SingleOverlayScreen>(), {"panel1"}, {}, "panel1"},
        {"ExclusivePanelScreen4", {{hud, 1}, {messages, 2}, {replies, 3}, {parameters, 4}},
            make.operator()<ui::ExclusivePanelScreen4>(), {"panel2"},
            {"chat", "map", "panel1", "login", "inventory", "panel3", "panel4"}, "panel2"},
        {"MapPanelScreen", {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}},
            make.operator()<ui::MapPanelScreen>(), {"map"},
            {"chat", "panel1", "login", "inventory", "match", "panel2", "board", "panel3", "panel4"}, "map"},
        {"ServerPanelScreen", {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}},
            make.operator()<ui::ServerPanelScreen>(), {"server"},
            {"chat", "map", "panel1", "login", "inventory", "panel2", "panel3", "panel4"}, "server"},
        {"ExclusivePanelScreen5", {{hud, 1}, {parameters, 2}, {replies, 3}, {text, 4}, {messages, 5}},
            make.operator()<ui::ExclusivePanelScreen5>(), {"panel4"},
            {"chat", "map", "panel1", "login", "inventory", "match", "panel2", "board", "panel3", "panel5"}, "panel4"},
        {"ExclusivePanelScreen6", {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}, {detail, 5}},
            make.operator()<ui::ExclusivePanelScreen6>(), {"panel5"},
            {"chat", "map", "panel1", "login", "inventory", "match", "panel2", "board", "panel3", "panel4"}, "map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A new registry for each row, since the same generic panels are registered under other
        // keys in the next one.
        ui::PanelRegistry panels;
        Register(panels, c.standIns);
        const auto screen = c.make(panels);
        // Everything the row does not name. For SwapPanelScreen, which names two of the 15 panels,
        // that leaves 13.
        Names untouched;
        for (const auto& name : All()) {
            if (!c.shown.contains(name) && !c.hidden.contains(name))
                untouched.insert(name);
        }

        // With everything off, a panel that Enter switches on by mistake shows up as an extra
        // name. Panels it should hide cannot be checked from this state, since they are off
        // already.
        SetAll(false);
        screen->Enter();
        Names expectedFromHidden = c.shown;
        EXPECT_EQ(Visible(), expectedFromHidden);

        // Now the panels to hide start out on. For SwapPanelScreen 14 names must remain, all but
        // panel2. Enter runs a second time here without an Exit between, so it must not depend on
        // having been left first.
        SetAll(true);
        screen->Enter();
        Names expectedFromShown = c.shown;
        expectedFromShown.insert(untouched.begin(), untouched.end());
        EXPECT_EQ(Visible(), expectedFromShown) << "the panels it does not name are left as they are";

        // Everything is switched on again, so the only name that may be missing is the one Exit
        // switched off. CallbackPanelScreen gets no exit action here, so its Exit also has to work
        // without one.
        SetAll(true);
        screen->Exit();
        Names afterExit = All();
        if (c.exitHides)
            afterExit.erase(c.exitHides);
        EXPECT_EQ(Visible(), afterExit);
    }
}

TEST_F(PanelScreensTest, LeavingTheWorldStopsTheWalkThenTheAvatarThenHidesTheWorldPanel)
{
    ui::PanelRegistry panels;
    Register(panels, {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}, {loading, 5}});
    // The fake is passed for both controllers, so both stops are written to the same journal.
    ui::WorldPanelScreen screen(panels, world, world);
    screen.Enter();
    // Without this check the last expectation would also hold if Enter had never shown the panel.
    ASSERT_TRUE(P(1).gameObject().activeSelf());
    screen.Exit();
    EXPECT_EQ(journal.calls, (std::vector<std::string> {"stop walk", "stop avatar"}));
    EXPECT_FALSE(P(1).gameObject().activeSelf());
}

// The flag is changed after the screen is built and must count at the next Enter, so it is read on
// entering and not stored at construction. The count goes from 0 to 1 over the two calls. The
// second screen has the flag set but a null hook.
TEST_F(PanelScreensTest, TheMatchScreenRunsTheResetHookOnlyWhenTheFlagIsSetAndAHookIsGiven)
{
    ui::PanelRegistry panels;
    Register(panels, {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}});
    ui::MatchPanelScreen screen(panels, options, &resetHook);
    screen.Enter();
    EXPECT_EQ(resetHook.resets, 0);
    options.flag = true;
    screen.Enter();
    EXPECT_EQ(resetHook.resets, 1);
    ui::MatchPanelScreen hookless(panels, options, nullptr);
    hookless.Enter(); // no hook: nothing to run
    EXPECT_TRUE(match.gameObject().activeSelf());
}

TEST_F(PanelScreensTest, TheCallbackScreensExitActionRunsOnce)
{
    // Stays empty because the test only leaves the screen, and leaving this one switches no panel.
    ui::PanelRegistry panels;
    ui::CallbackPanelScreen screen(panels);
    int runs = 0;
    screen.SetExitAction([&] { ++runs; });
    screen.Exit();
    // The second call must find no action left, so runs stays at 1.
    screen.Exit();
    EXPECT_EQ(runs, 1);
}

TEST_F(PanelScreensTest, ADestroyedPanelIsALoggedErrorAndTheOthersStillSwitch)
{
    ui::PanelRegistry panels;
    Register(panels, {{text, 1}, {hud, 2}});
    ui::SwapPanelScreen screen(panels);
    engine::GameObject& first = P(1).gameObject();
    // Both panels start in the opposite of the state expected at the end, so the final checks can
    // pass only if Enter really switched them.
    first.SetActive(false);
    P(2).gameObject().SetActive(true);
    ui::LoginPanelScreen loginScreen(panels);
    // The panel is registered while it lives and destroyed afterwards, so Enter meets one that was
    // known but no longer exists. The capture starts after this, which limits the count to errors
    // logged by Enter.
    engine::Object::DestroyImmediate(login.gameObject());
    engine::LogCapture log;
    loginScreen.Enter();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    screen.Enter();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(P(2).gameObject().activeSelf());
}

TEST_F(PanelScreensTest, APanelMissingFromTheRegistryIsALoggedErrorAndTheRestStillSwitch)
{
    ui::PanelRegistry panels;
    // The panels this screen would hide are absent as well, yet a single error is expected: one is
    // logged for the missing board, none for panels that merely have nothing to hide.
    panels.Register(static_cast<ui::IMatchScreen&>(match), ui::PanelGroup::Main);
    ui::MatchPanelScreen screen(panels, options, nullptr); // the board is not registered
    // Switched off first, so that finding it on at the end shows that Enter went on past the
    // error.
    match.gameObject().SetActive(false);
    engine::LogCapture log;
    screen.Enter();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(match.gameObject().activeSelf());
}

// The chat window toggle over the real chat and world screens, bound in a container as the
// composition root binds them.
class ChatWindowToggleTest : public PanelScreensTest {
protected:
    // The member initializers have already built the screens from a registry that was still empty.
    // Filling it here works only if a screen looks its panels up when it switches, not when it is
    // built.
    ChatWindowToggleTest()
    {
        Register(panels, {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}, {loading, 5}});
        container.BindInstance(chatScreen);
        container.BindInstance(worldScreen);
    }

    engine::Container container;
    ui::ScreenSwitcher switcher;
    ui::PanelRegistry panels;
    ui::ChatPanelScreen chatScreen {panels};
    ui::WorldPanelScreen worldScreen {panels, world, world};
    ui::MapPanelScreen mapScreen {panels};
    // Built before the constructor body binds the two screens. Lazy puts the lookup off until a
    // screen is needed; resolving it here would find no binding. The members it uses must stay
    // declared above it.
    ui::PanelScreenToggle toggle {
        switcher, engine::Lazy<ui::ChatPanelScreen>(container), engine::Lazy<ui::WorldPanelScreen>(container)};
};

// Goes from the map to the chat and back. If the second Open recorded the current screen again,
// the chat would count as its own covered screen and Close would not lead back to the map.
TEST_F(ChatWindowToggleTest, ClosingReturnsToTheScreenTheChatCovered)
{
    switcher.Show(&mapScreen);
    toggle.Open();
    EXPECT_TRUE(toggle.IsOpen());
    EXPECT_TRUE(chat.gameObject().activeSelf());
    toggle.Open(); // already open: the covered screen stays the map
    toggle.Close();
    EXPECT_EQ(switcher.Current(), &mapScreen);
    EXPECT_FALSE(toggle.IsOpen());
    toggle.Close(); // not open: nothing happens
    EXPECT_EQ(switcher.Current(), &mapScreen);
}

TEST_F(ChatWindowToggleTest, WithoutACoveredScreenClosingShowsTheWorld)
{
    // No screen has been shown yet, so Open has nothing to remember and Close falls back to the
    // world.
    toggle.Open();
    toggle.Close();
    EXPECT_EQ(switcher.Current(), &worldScreen);

    // Close goes by the screen that is current, so it acts although Open was not called. No
    // covered screen is known, which again leads to the world.
    switcher.Show(&chatScreen); // the chat was shown directly, not through the toggle
    toggle.Close();
    EXPECT_EQ(switcher.Current(), &worldScreen);
}

// Clicks the real button of a chat frame built from the prefab; the fixture's chat is a bare
// component without that layout. The frame needs a registry, a chat screen, a container and a
// toggle of its own, since those of the fixture drive the other chat panel.
TEST_F(ChatWindowToggleTest, TheChatFramesCloseButtonGoesBack)
{
    ui::ChatScreenPanel& frame = engine::GameObject::Instantiate(
        *ui::PanelPrefabs::BuildChatScreenPanel().GetComponent<ui::ChatScreenPanel>(), &root());
    ui::PanelRegistry framePanels;
    Register(framePanels, {{hud, 1}, {parameters, 2}, {replies, 3}, {messages, 4}}, &frame);
    ui::ChatPanelScreen screen {framePanels};
    engine::Container own;
    own.BindInstance(screen);
    own.BindInstance(worldScreen);
    ui::PanelScreenToggle frameToggle(
        switcher, engine::Lazy<ui::ChatPanelScreen>(own), engine::Lazy<ui::WorldPanelScreen>(own));
    // Gives the frame the toggle that its button has to close. It is called by hand, before the
    // first frame is stepped.
    frame.Construct(frameToggle, container);

    // The map screen works on the fixture's registry, which does not know this frame. The frame
    // can therefore be hidden at the end only by leaving its own chat screen.
    switcher.Show(&mapScreen);
    frameToggle.Open();
    // Steps one frame with the chat open, before the button's position is measured for the click.
    Frame();
    ASSERT_TRUE(frame.gameObject().activeInHierarchy());
    Click(*frame.CloseButton);
    EXPECT_EQ(switcher.Current(), &mapScreen);
    EXPECT_FALSE(frame.gameObject().activeSelf());
}

} // namespace
