/*
 * Tests a bar that fills over a set duration and then hands over to the next screen. The bar's
 * completion, the probe screen's calls and the switcher's change event all write into one log, so
 * a single comparison checks both what happened and in which order. Most tests let time pass in
 * quarter-second frames, while the last one moves the fill directly.
 */
#include "ui/panels/TimedFillBar.h"
#include "engine/core/Subscription.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/prefabs/ShellPrefabs.h"

#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::TimedFillBar;

// The intro bar under the canvas, handing over to a probe screen through a real switcher.
class TimedFillBarTest : public uitest::ShellScene {
protected:
    TimedFillBarTest()
        : bar(engine::GameObject::Instantiate(*ui::ShellPrefabs::BuildTimedFillBar().GetComponent<TimedFillBar>(), &canvas()))
    {
        bar.Construct(switcher);
        bar.SetNextScreen(&next);
        subscriptions += bar.Completed.Add([this] { log.push_back("completed"); });
        subscriptions += switcher.ScreenChanged.Add([this](ui::IScreen*) { log.push_back("changed"); });
    }

    float fill() const { return bar.Fill->fillAmount(); }

    std::vector<std::string> log;
    uitest::ProbeScreen next {"Next", log};
    ui::ScreenSwitcher switcher;
    TimedFillBar& bar;
    // Declared last and so destroyed first, letting go of the handlers before the log they write
    // to.
    engine::Subscriptions subscriptions;
};

TEST_F(TimedFillBarTest, FillsOverItsDurationThenCompletesEveryFrameWhileActive)
{
    bar.Begin("Loading the world", 2.0f);
    EXPECT_EQ(bar.Caption->text(), "Loading the world");

    // Seven frames make 1.75 s of the 2 s, a fill of 0.875; the eighth completes it.
    Frames(7, 0.25f);
    EXPECT_FLOAT_EQ(fill(), 0.875f);
    EXPECT_TRUE(log.empty());

    Frame(0.25f);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string> {"completed", "Next.Enter", "changed"}));

    log.clear();
    Frames(2, 0.25f);
    // Showing the screen that is already current makes it exit and enter again, hence four entries
    // per frame.
    EXPECT_EQ(log, (std::vector<std::string> {"completed", "Next.Exit", "Next.Enter", "changed", "completed", "Next.Exit",
                       "Next.Enter", "changed"}))
        << "a full bar that stays active completes again each frame";

    log.clear();
    bar.gameObject().SetActive(false);
    Frames(2, 0.25f);
    EXPECT_TRUE(log.empty()) << "switched off by the next screen's panels, it stops";
}

TEST_F(TimedFillBarTest, AClickShowsTheNextScreenAtOnceWithoutCompleting)
{
    Frame();
    Click({5.0f, 590.0f}); // anywhere, not on the bar

    EXPECT_EQ(log, (std::vector<std::string> {"Next.Enter", "changed"}));
    // Begin was not called, so the frames passed here add nothing to the fill.
    EXPECT_FLOAT_EQ(fill(), 0.0f);
}

TEST_F(TimedFillBarTest, ADurationOfZeroOrLessNeverFills)
{
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        bar.Begin("Idle", duration);
        Frames(10, 0.25f);
        EXPECT_FLOAT_EQ(fill(), 0.0f);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(TimedFillBarTest, AdvanceAndResetWorkTheFillDirectly)
{
    bar.Advance(0.4f);
    bar.Advance(0.4f);
    EXPECT_FLOAT_EQ(fill(), 0.8f);
    EXPECT_TRUE(log.empty());

    // 0.8 + 0.5 would be 1.3. Reaching the end through Advance completes at once, without a frame.
    bar.Advance(0.5f);
    EXPECT_FLOAT_EQ(fill(), 1.0f) << "kept within 0..1";
    EXPECT_EQ(log, (std::vector<std::string> {"completed", "Next.Enter", "changed"}));

    bar.ResetFill();
    EXPECT_FLOAT_EQ(fill(), 0.0f);
}

} // namespace
