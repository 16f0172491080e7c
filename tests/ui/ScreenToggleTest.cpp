/*
 * Checks a toggle that puts a target screen over the current one and later returns to the covered
 * screen, or to a fallback when none was remembered. The screens count their Enter calls, which
 * shows whether a repeated ShowTarget or Back really did nothing.
 */
#include "ui/screens/ScreenToggle.h"

#include "ui/ports/IScreen.h"
#include "ui/screens/ScreenSwitcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CountingScreen final : public ui::IScreen {
public:
    void Enter() override { ++entered; }
    void Exit() override { }
    int entered = 0;
};

class ScreenToggleTest : public ::testing::Test {
protected:
    // Both screens are handed over as functions, so the toggle can ask for them late. The counter
    // shows that building a toggle does not yet resolve the target.
    ui::ScreenToggle MakeToggle(ui::IScreen* fallbackScreen)
    {
        return ui::ScreenToggle(switcher, [this] { ++targetResolved; return static_cast<ui::IScreen*>(&target); },
            [fallbackScreen] { return fallbackScreen; });
    }

    ui::ScreenSwitcher switcher;
    CountingScreen target;
    CountingScreen fallback;
    CountingScreen map;
    int targetResolved = 0;
};

TEST_F(ScreenToggleTest, BackReturnsToTheCoveredScreenOnce)
{
    ui::ScreenToggle toggle = MakeToggle(&fallback);
    EXPECT_EQ(targetResolved, 0) << "the target is resolved on first use";
    switcher.Show(&map);
    toggle.ShowTarget();
    toggle.ShowTarget(); // shown already: the covered screen stays the map
    EXPECT_TRUE(toggle.IsTargetShown());
    EXPECT_EQ(target.entered, 1);

    toggle.Back();
    EXPECT_EQ(switcher.Current(), &map);
    toggle.Back(); // the target is not shown: nothing
    EXPECT_EQ(switcher.Current(), &map);
    EXPECT_EQ(fallback.entered, 0);
}

TEST_F(ScreenToggleTest, BackWithNothingRememberedShowsTheFallbackAndASecondBackDoesNothing)
{
    ui::ScreenToggle toggle = MakeToggle(&fallback);
    switcher.Show(&target); // shown directly, not through the toggle
    toggle.Back();
    EXPECT_EQ(switcher.Current(), &fallback);
    toggle.Back();
    EXPECT_EQ(switcher.Current(), &fallback);
    EXPECT_EQ(fallback.entered, 1);

    // Showing the target while it is shown remembers nothing.
    switcher.Show(&target);
    // A new toggle remembers no covered screen. If ShowTarget stored the target itself here, Back
    // would show the target again instead of the fallback.
    ui::ScreenToggle fromTarget = MakeToggle(&fallback);
    fromTarget.ShowTarget();
    fromTarget.Back();
    EXPECT_EQ(switcher.Current(), &fallback);
}

} // namespace
