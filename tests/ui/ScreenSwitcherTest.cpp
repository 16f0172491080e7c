/*
 * Checks the order in which a switcher exits, enters and reports screens, and what it remembers as
 * current and previous. The probe screens and a ScreenChanged handler write into one shared log,
 * so comparing that log fixes the order of calls across several objects. Further tests cover a
 * screen that redirects from inside Enter, a navigator that finds screens by role, and screens
 * that switch real panels on and off over several frames.
 */
#include "ui/screens/ScreenSwitcher.h"
#include "engine/core/Subscription.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/core/Log.h"
#include "ui/screens/PanelVisibility.h"
#include "ui/screens/ScreenNavigator.h"

#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uitest::ProbeScreen;
using ui::IScreen;
using ui::ScreenSwitcher;

// A switcher whose every change is written into the same log as the screens' calls.
class ScreenSwitcherTest : public ::testing::Test {
protected:
    ScreenSwitcherTest()
    {
        subscriptions += switcher.ScreenChanged.Add([this](IScreen* screen) { log.push_back("changed:" + NameOf(screen)); });
    }

    // Screens are recognised by address. One that is neither of the fixture's two is logged as
    // "other", which is how the redirecting screen appears below.
    std::string NameOf(const IScreen* screen) const
    {
        if (!screen)
            return "null";
        return screen == &a ? a.name() : screen == &b ? b.name() : "other";
    }

    // The order of these members matters. The log comes first because the screens write into it,
    // and the subscriptions come last so that they are released before the switcher they listen
    // to.
    std::vector<std::string> log;
    ProbeScreen a {"A", log};
    ProbeScreen b {"B", log};
    ScreenSwitcher switcher;
    engine::Subscriptions subscriptions;
};

TEST_F(ScreenSwitcherTest, ExitsTheOldScreenThenEntersTheNewOneThenReports)
{
    switcher.Show(&a);
    switcher.Show(&b);

    // No exit comes before the first A.Enter, since nothing was shown until then.
    EXPECT_EQ(log, (std::vector<std::string> {"A.Enter", "changed:A", "A.Exit", "B.Enter", "changed:B"}));
    EXPECT_EQ(switcher.Current(), &b);
    EXPECT_EQ(switcher.Previous(), &a);
}

TEST_F(ScreenSwitcherTest, GoingBackTwiceAlternatesBetweenTheLastTwoScreens)
{
    switcher.Show(&a);
    switcher.Show(&b);

    // Only one step is remembered, not a history. Going back from B to A makes B the previous
    // screen, so the next step back returns to B.
    switcher.Show(switcher.Previous());
    EXPECT_EQ(switcher.Current(), &a);
    EXPECT_EQ(switcher.Previous(), &b);

    switcher.Show(switcher.Previous());
    EXPECT_EQ(switcher.Current(), &b);
    EXPECT_EQ(switcher.Previous(), &a);
}

TEST_F(ScreenSwitcherTest, ShowingTheCurrentScreenAgainExitsAndReentersIt)
{
    switcher.Show(&a);
    log.clear();

    // The switcher does not skip a screen that is already shown. A caller that wants no second
    // Enter has to ask IsShown first.
    switcher.Show(&a);

    EXPECT_EQ(log, (std::vector<std::string> {"A.Exit", "A.Enter", "changed:A"}));
    // A is now both current and previous, so a step back would stay on A.
    EXPECT_EQ(switcher.Previous(), &a);
}

TEST_F(ScreenSwitcherTest, ShowingNullExitsTheScreenAndLeavesNothingShown)
{
    EXPECT_TRUE(switcher.IsShown(nullptr)) << "nothing is shown at start";
    switcher.Show(&a);
    EXPECT_FALSE(switcher.IsShown(nullptr));
    EXPECT_TRUE(switcher.IsShown(&a));
    EXPECT_FALSE(switcher.IsShown(&b));
    log.clear();

    switcher.Show(nullptr);

    // Null has nothing to enter, but the exit and the report still happen. A stays the previous
    // screen, so it can be shown again from there.
    EXPECT_EQ(log, (std::vector<std::string> {"A.Exit", "changed:null"}));
    EXPECT_EQ(switcher.Current(), nullptr);
    EXPECT_EQ(switcher.Previous(), &a);
    EXPECT_TRUE(switcher.IsShown(nullptr));
}

TEST_F(ScreenSwitcherTest, SettersStoreWithoutEnteringExitingOrReporting)
{
    switcher.SetCurrent(&a);
    switcher.SetPrevious(&b);

    EXPECT_TRUE(log.empty());
    switcher.Show(switcher.Previous());
    // A is exited although it was never entered: Show goes by the stored current screen, whichever
    // way it got there.
    EXPECT_EQ(log, (std::vector<std::string> {"A.Exit", "B.Enter", "changed:B"}));
}

// Enter of the first screen shows the second: the inner change completes, then the outer call
// reports its own screen last.
TEST_F(ScreenSwitcherTest, AShowFromInsideEnterCompletesBeforeTheOuterReport)
{
    class Redirecting final : public IScreen {
    public:
        Redirecting(ScreenSwitcher& switcher, IScreen& target, std::vector<std::string>& log)
            : m_switcher(switcher)
            , m_target(target)
            , m_log(log)
        {
        }
        // The switcher has already made this screen current when it calls Enter. That is why the
        // inner Show exits it and records it as the previous screen.
        void Enter() override
        {
            m_log.push_back("R.Enter");
            m_switcher.Show(&m_target);
        }
        void Exit() override { m_log.push_back("R.Exit"); }

    private:
        ScreenSwitcher& m_switcher;
        IScreen& m_target;
        std::vector<std::string>& m_log;
    };
    Redirecting redirecting(switcher, b, log);
    std::vector<IScreen*> reported;
    // Stores addresses, because the log can only call the redirecting screen "other". The list is
    // local while the subscription lives as long as the fixture, so no screen may change after the
    // test body ends.
    subscriptions += switcher.ScreenChanged.Add([&](IScreen* screen) { reported.push_back(screen); });

    switcher.Show(&redirecting);

    EXPECT_EQ(log, (std::vector<std::string> {"R.Enter", "R.Exit", "B.Enter", "changed:B", "changed:other"}));
    // The last report names the redirecting screen although B is the one shown. A handler that
    // needs the screen on display has to ask Current() instead of using its argument.
    EXPECT_EQ(reported, (std::vector<IScreen*> {&b, &redirecting}));
    EXPECT_EQ(switcher.Current(), &b);
    EXPECT_EQ(switcher.Previous(), &redirecting);
}

TEST_F(ScreenSwitcherTest, TheProtocolLayerShowsScreensByRole)
{
    ui::ScreenNavigator navigator(switcher);
    navigator.SetScreen(net::ScreenRole::Connection, &a);
    navigator.SetScreen(net::ScreenRole::Next, &b);

    navigator.Show(net::ScreenRole::Connection);
    EXPECT_TRUE(navigator.IsShown(net::ScreenRole::Connection));
    EXPECT_FALSE(navigator.IsShown(net::ScreenRole::Next));
    navigator.Show(net::ScreenRole::Next);
    // Going back follows the switcher's own memory and not the roles, so it returns from B to A.
    navigator.ShowPrevious();
    EXPECT_EQ(switcher.Current(), &a);

    engine::LogCapture capture;
    log.clear();
    // No screen was set for this role. The navigator logs an error and leaves the switcher alone,
    // where passing null on would have exited the shown screen.
    navigator.Show(net::ScreenRole::Battle);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "screen role"));
    EXPECT_TRUE(log.empty()) << "a role without a screen changes nothing";
    EXPECT_FALSE(navigator.IsShown(net::ScreenRole::Battle)) << "even while nothing is shown";
    // With nothing shown the current screen is null, and so is the screen of an unset role.
    // Comparing the two alone would wrongly report the role as shown.
    switcher.Show(nullptr);
    EXPECT_FALSE(navigator.IsShown(net::ScreenRole::Battle));
}

// Screens made of panels, as the shell's screens are: each shows its own panel and hides the
// other's, and the frame loop then updates only what is shown.
TEST(ScreenSwitcherPanels, OnlyTheCurrentScreensPanelIsActiveAcrossFrames)
{
    class PanelScreen final : public IScreen {
    public:
        PanelScreen(engine::GameObject& own, engine::GameObject& other)
            : m_own(own)
            , m_other(other)
        {
        }
        // Hides the other panel before showing its own, so the two are not active together during
        // the change.
        void Enter() override
        {
            ui::PanelVisibility::SetVisible(m_other.transform(), false);
            ui::PanelVisibility::SetVisible(m_own.transform(), true);
        }
        // Nothing to do here, since the screen that is entered next hides this one's panel.
        void Exit() override { }

    private:
        engine::GameObject& m_own;
        engine::GameObject& m_other;
    };
    engine::Player player;
    engine::GameObject& login = engine::GameObject::Create("LoginPanel");
    engine::GameObject& world = engine::GameObject::Create("WorldPanel");
    PanelScreen loginScreen(login, world);
    PanelScreen worldScreen(world, login);
    ScreenSwitcher switcher;

    switcher.Show(&loginScreen);
    // The panels are checked after a full frame, so the state must also hold once the loop has
    // run.
    player.Step(0.1f);
    EXPECT_TRUE(login.activeInHierarchy());
    EXPECT_FALSE(world.activeInHierarchy());

    switcher.Show(&worldScreen);
    player.Step(0.1f);
    EXPECT_FALSE(login.activeInHierarchy());
    EXPECT_TRUE(world.activeInHierarchy());

    switcher.Show(switcher.Previous());
    player.Step(0.1f);
    EXPECT_TRUE(login.activeInHierarchy());
    EXPECT_FALSE(world.activeInHierarchy());
}

} // namespace
