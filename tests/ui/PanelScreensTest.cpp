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
#include "ui/screens/InventoryPanelScreen.h"
#include "ui/screens/LoginPanelScreen.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/MapPanelScreen.h"
#include "ui/screens/MatchPanelScreen.h"
#include "ui/screens/PairOverlayScreen.h"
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
#include <vector>

namespace {

using Names = std::set<std::string>;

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

struct Journal {
    std::vector<std::string> calls;
};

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
    std::array<ui::ICellObjectMap*, 3> CellMaps() override { return {}; }
    engine::Vector3 TargetPosition() const override { return {}; }
    void CommandAvatar(int, engine::Vector3) override { }
    void SyncMirroredValue() override { }
    engine::Ref<ui::HudToggleButton> CooldownButton() override { return {}; }

private:
    Journal& m_journal;
};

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

// One scene object per panel a screen can name; generic panels 1 to 8 are separate objects, and
// each screen gets them under its own numbering.
class PanelScreensTest : public paneltest::PanelScene {
protected:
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
        panel.gameObject().SetName(name);
        m_all.emplace(name, &panel.gameObject());
    }

    // The login form reads what it remembers at Start: never the user's own data.
    support::ScopedPersistentData data;

    engine::Component& P(int number) { return *generic[static_cast<size_t>(number - 1)]; }

    void SetAll(bool visible)
    {
        for (auto& [name, object] : m_all)
            object->SetActive(visible);
    }
    Names Visible() const
    {
        Names names;
        for (const auto& [name, object] : m_all) {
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
    ui::LoginScreen& login = engine::GameObject::Create("login").AddComponent<ui::LoginScreen>();
    InventoryViewPanel& inventory = engine::GameObject::Create("inventory").AddComponent<InventoryViewPanel>();
    ViewPanel<ui::IMatchScreen>& match
        = engine::GameObject::Create("match").AddComponent<ViewPanel<ui::IMatchScreen>>();
    ViewPanel<ui::IBoardView>& board = engine::GameObject::Create("board").AddComponent<ViewPanel<ui::IBoardView>>();
    ViewPanel<ui::IServerPanel>& server
        = engine::GameObject::Create("server").AddComponent<ViewPanel<ui::IServerPanel>>();
    std::vector<GenericPanel*> generic;
    Journal journal;
    FakeWorld world {journal};
    Options options;
    ResetHook resetHook;

private:
    std::map<std::string, engine::GameObject*> m_all;
};

TEST_F(PanelScreensTest, EachScreenSwitchesItsPanelsAndLeavingUndoesOneThing)
{
    struct Case {
        const char* screen;
        std::function<std::unique_ptr<ui::IScreen>()> make;
        Names shown;
        Names hidden;
        // The panel that leaving hides, when it hides one.
        const char* exitHides;
    };
    const Case cases[] = {
        {"MatchPanelScreen",
            [&] {
                return std::make_unique<ui::MatchPanelScreen>(
                    chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4), options, &resetHook);
            },
            {"match", "board"}, {"chat", "map", "panel1", "login", "inventory", "panel2", "panel3", "panel4"}, "match"},
        {"BlankPanelScreen",
            [&] {
                return std::make_unique<ui::BlankPanelScreen>(
                    chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4));
            },
            {}, {"chat", "map", "panel1", "login", "inventory", "panel2", "match", "board", "panel3", "panel4"},
            nullptr},
        {"PairOverlayScreen", [&] { return std::make_unique<ui::PairOverlayScreen>(P(1), P(2)); }, {"panel1", "panel2"},
            {}, "panel1"},
        {"WorldPanelScreen",
            [&] {
                return std::make_unique<ui::WorldPanelScreen>(
                    chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4), P(5), world, world);
            },
            {"panel1"}, {"chat", "map", "login", "inventory", "panel2", "match", "board", "panel3", "panel4", "panel5"},
            "panel1"},
        {"ExclusivePanelScreen1",
            [&] {
                return std::make_unique<ui::ExclusivePanelScreen1>(
                    P(1), chat, map, P(2), login, inventory, P(3), match, board, P(4), P(5), P(6), P(7), P(8));
            },
            {"panel1"},
            {"chat", "map", "panel2", "login", "inventory", "panel3", "match", "board", "panel4", "panel5", "panel6",
                "panel7", "panel8"},
            "panel1"},
        {"LoginPanelScreen", [&] { return std::make_unique<ui::LoginPanelScreen>(login); }, {"login"}, {}, "login"},
        {"CallbackPanelScreen",
            [&] {
                return std::make_unique<ui::CallbackPanelScreen>(
                    chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4));
            },
            {}, {"chat", "map", "panel1", "login", "inventory", "panel2", "match", "board", "panel3", "panel4"},
            nullptr},
        {"SwapPanelScreen", [&] { return std::make_unique<ui::SwapPanelScreen>(P(1), P(2)); }, {"panel1"}, {"panel2"},
            "panel1"},
        {"ExclusivePanelScreen2",
            [&] {
                return std::make_unique<ui::ExclusivePanelScreen2>(chat, map, P(1), login, inventory, P(2), P(3), P(4));
            },
            {"panel4"}, {"chat", "map", "panel1", "login", "inventory", "panel2", "panel3"}, "panel4"},
        {"InventoryPanelScreen",
            [&] {
                return std::make_unique<ui::InventoryPanelScreen>(
                    chat, map, P(1), login, inventory, P(2), match, P(3), P(4));
            },
            {"inventory"}, {"chat", "map", "panel1", "login", "panel2", "match", "panel3", "panel4"}, "inventory"},
        {"ChatPanelScreen",
            [&] {
                return std::make_unique<ui::ChatPanelScreen>(
                    chat, map, P(1), login, inventory, P(2), match, P(3), P(4));
            },
            {"chat"}, {"map", "panel1", "login", "inventory", "panel2", "match", "panel3", "panel4"}, "chat"},
        {"ExclusivePanelScreen3",
            [&] {
                return std::make_unique<ui::ExclusivePanelScreen3>(
                    chat, map, P(1), login, inventory, match, P(2), board, P(3), P(4));
            },
            {"panel3"}, {"chat", "map", "panel1", "login", "inventory", "match", "panel2", "board", "panel4"},
            "panel3"},
        {"SingleOverlayScreen", [&] { return std::make_unique<ui::SingleOverlayScreen>(P(1)); }, {"panel1"}, {},
            "panel1"},
        {"ExclusivePanelScreen4",
            [&] {
                return std::make_unique<ui::ExclusivePanelScreen4>(chat, map, P(1), login, inventory, P(2), P(3), P(4));
            },
            {"panel2"}, {"chat", "map", "panel1", "login", "inventory", "panel3", "panel4"}, "panel2"},
        {"MapPanelScreen",
            [&] {
                return std::make_unique<ui::MapPanelScreen>(
                    chat, map, P(1), login, inventory, match, P(2), board, P(3), P(4));
            },
            {"map"}, {"chat", "panel1", "login", "inventory", "match", "panel2", "board", "panel3", "panel4"}, "map"},
        {"ServerPanelScreen",
            [&] {
                return std::make_unique<ui::ServerPanelScreen>(
                    chat, map, P(1), login, inventory, P(2), P(3), P(4), server);
            },
            {"server"}, {"chat", "map", "panel1", "login", "inventory", "panel2", "panel3", "panel4"}, "server"},
        {"ExclusivePanelScreen5",
            [&] {
                return std::make_unique<ui::ExclusivePanelScreen5>(
                    chat, map, P(1), login, inventory, match, P(2), board, P(3), P(4), P(5));
            },
            {"panel4"}, {"chat", "map", "panel1", "login", "inventory", "match", "panel2", "board", "panel3", "panel5"},
            "panel4"},
        {"ExclusivePanelScreen6",
            [&] {
                return std::make_unique<ui::ExclusivePanelScreen6>(
                    chat, map, P(1), login, inventory, match, P(2), board, P(3), P(4), P(5));
            },
            {"panel5"}, {"chat", "map", "panel1", "login", "inventory", "match", "panel2", "board", "panel3", "panel4"},
            "map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const auto screen = c.make();
        Names untouched;
        for (const auto& name : All()) {
            if (!c.shown.contains(name) && !c.hidden.contains(name))
                untouched.insert(name);
        }

        SetAll(false);
        screen->Enter();
        Names expectedFromHidden = c.shown;
        EXPECT_EQ(Visible(), expectedFromHidden);

        SetAll(true);
        screen->Enter();
        Names expectedFromShown = c.shown;
        expectedFromShown.insert(untouched.begin(), untouched.end());
        EXPECT_EQ(Visible(), expectedFromShown) << "the panels it does not name are left as they are";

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
    ui::WorldPanelScreen screen(chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4), P(5), world, world);
    screen.Enter();
    ASSERT_TRUE(P(1).gameObject().activeSelf());
    screen.Exit();
    EXPECT_EQ(journal.calls, (std::vector<std::string> {"stop walk", "stop avatar"}));
    EXPECT_FALSE(P(1).gameObject().activeSelf());
}

TEST_F(PanelScreensTest, TheMatchScreenRunsTheResetHookOnlyWhenTheFlagIsSetAndAHookIsGiven)
{
    ui::MatchPanelScreen screen(chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4), options, &resetHook);
    screen.Enter();
    EXPECT_EQ(resetHook.resets, 0);
    options.flag = true;
    screen.Enter();
    EXPECT_EQ(resetHook.resets, 1);
    ui::MatchPanelScreen hookless(chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4), options, nullptr);
    hookless.Enter(); // no hook: nothing to run
    EXPECT_TRUE(match.gameObject().activeSelf());
}

TEST_F(PanelScreensTest, TheCallbackScreensExitActionRunsOnce)
{
    ui::CallbackPanelScreen screen(chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4));
    int runs = 0;
    screen.SetExitAction([&] { ++runs; });
    screen.Exit();
    screen.Exit();
    EXPECT_EQ(runs, 1);
}

TEST_F(PanelScreensTest, ADestroyedPanelIsALoggedErrorAndTheOthersStillSwitch)
{
    ui::SwapPanelScreen screen(P(1), P(2));
    engine::GameObject& first = P(1).gameObject();
    first.SetActive(false);
    P(2).gameObject().SetActive(true);
    ui::LoginPanelScreen loginScreen(login);
    engine::Object::DestroyImmediate(login.gameObject());
    engine::LogCapture log;
    loginScreen.Enter();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    screen.Enter();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(P(2).gameObject().activeSelf());
}

// The chat window toggle over the real chat and world screens, bound in a container as the
// composition root binds them.
class ChatWindowToggleTest : public PanelScreensTest {
protected:
    ChatWindowToggleTest()
    {
        container.BindInstance(chatScreen);
        container.BindInstance(worldScreen);
        toggle.Construct(
            switcher, engine::Lazy<ui::ChatPanelScreen>(container), engine::Lazy<ui::WorldPanelScreen>(container));
    }

    engine::Container container;
    ui::ScreenSwitcher switcher;
    ui::ChatPanelScreen chatScreen {chat, map, P(1), login, inventory, P(2), match, P(3), P(4)};
    ui::WorldPanelScreen worldScreen {
        chat, map, P(1), login, inventory, P(2), match, board, P(3), P(4), P(5), world, world};
    ui::MapPanelScreen mapScreen {chat, map, P(1), login, inventory, match, P(2), board, P(3), P(4)};
    ui::PanelScreenToggle toggle;
};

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
    toggle.Open();
    toggle.Close();
    EXPECT_EQ(switcher.Current(), &worldScreen);

    switcher.Show(&chatScreen); // the chat was shown directly, not through the toggle
    toggle.Close();
    EXPECT_EQ(switcher.Current(), &worldScreen);
}

TEST_F(ChatWindowToggleTest, TheChatFramesCloseButtonGoesBack)
{
    ui::ChatScreenPanel& frame = engine::GameObject::Instantiate(
        *ui::PanelPrefabs::BuildChatScreenPanel().GetComponent<ui::ChatScreenPanel>(), &root());
    ui::ChatPanelScreen screen {frame, map, P(1), login, inventory, P(2), match, P(3), P(4)};
    engine::Container own;
    own.BindInstance(screen);
    own.BindInstance(worldScreen);
    ui::PanelScreenToggle frameToggle;
    frameToggle.Construct(switcher, engine::Lazy<ui::ChatPanelScreen>(own), engine::Lazy<ui::WorldPanelScreen>(own));
    frame.Construct(frameToggle, container);

    switcher.Show(&mapScreen);
    frameToggle.Open();
    Frame();
    ASSERT_TRUE(frame.gameObject().activeInHierarchy());
    Click(*frame.CloseButton);
    EXPECT_EQ(switcher.Current(), &mapScreen);
    EXPECT_FALSE(frame.gameObject().activeSelf());
}

} // namespace
