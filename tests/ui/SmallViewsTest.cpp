/*
 * Tests three small views: a countdown label, a text row that fits its height to its text, and a
 * loading status view that leads on to the next screen. Time passes through explicit Frame calls,
 * so the countdown values follow from the chosen steps. The loading view is driven by raising
 * events on the static StatusEvents hubs, which outlive a single test, and its effect is read from
 * a probe screen's log.
 */
#include "ui/widgets/CountdownText.h"
#include "ui/panels/LoadingStatusView.h"
#include "ui/widgets/TextBlockRow.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/content/StatusEvents.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/prefabs/ShellPrefabs.h"
#include "ui/TextConstantsUi.h"

#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Instantiates through the prefab's component, so the new object's component comes back without
// another lookup. The prefab must carry a T, since the pointer is dereferenced unchecked.
template<typename T>
T& Instance(engine::GameObject& prefab, engine::Transform& parent)
{
    return engine::GameObject::Instantiate(*prefab.GetComponent<T>(), &parent);
}

using CountdownTextTest = uitest::ShellScene;

TEST_F(CountdownTextTest, CountsDownInWholeSecondsAndHidesOnTheFrameThatReachesZero)
{
    auto& countdown = Instance<ui::CountdownText>(ui::ShellPrefabs::BuildCountdownText(), canvas());
    countdown.SetSeconds(0.5f);

    // Remaining time is rounded up: 0.25 s left reads "1", and "0" appears when nothing is left.
    Frame(0.25f);
    EXPECT_EQ(countdown.Label->text(), "1");
    EXPECT_TRUE(countdown.gameObject().activeSelf());

    Frame(0.25f);
    EXPECT_EQ(countdown.Label->text(), "0") << "the last value is shown once";
    EXPECT_FALSE(countdown.gameObject().activeSelf());

    countdown.SetSeconds(1.5f);
    countdown.gameObject().SetActive(true);
    std::vector<std::string> texts;
    // The time left after successive frames is 1.25, 1.0, 0.75, 0.5, 0.25 and 0, giving 2, 1, 1,
    // 1, 1, 0. The limit of 8 ends the loop even if the countdown never hides itself.
    for (int i = 0; i < 8 && countdown.gameObject().activeSelf(); ++i) {
        Frame(0.25f);
        texts.push_back(countdown.Label->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string> {"2", "1", "1", "1", "1", "0"})) << "a new countdown after reactivation";
}

TEST_F(CountdownTextTest, RefreshShowsWithoutCountingAndResetEmptiesTheFill)
{
    auto& countdown = Instance<ui::CountdownText>(ui::ShellPrefabs::BuildCountdownText(), canvas());
    countdown.FillImage->SetFillAmount(0.6f);
    countdown.SetSeconds(7.2f);

    countdown.Refresh();
    countdown.ResetFill();

    EXPECT_EQ(countdown.Label->text(), "8");
    EXPECT_FLOAT_EQ(countdown.Seconds(), 7.2f);
    EXPECT_FLOAT_EQ(countdown.FillImage->fillAmount(), 0.0f);

    // At zero, Refresh hides the object by itself, without a frame passing.
    countdown.SetSeconds(0.0f);
    countdown.Refresh();
    EXPECT_FALSE(countdown.gameObject().activeSelf());
}

using TextBlockRowTest = uitest::ShellScene;

TEST_F(TextBlockRowTest, FitsItsHeightToTheTextPlusPaddingAndKeepsItsWidth)
{
    engine::GameObject& list = engine::CreateUIObject("List", &canvas());
    // The row is expected to take its width of 300 from this parent.
    static_cast<engine::RectTransform&>(list.transform()).SetSizeDelta({300.0f, 400.0f});
    auto& row = Instance<ui::TextBlockRow>(ui::ShellPrefabs::BuildTextBlockRow(), list.transform());
    auto& rect = static_cast<engine::RectTransform&>(row.transform());

    EXPECT_FLOAT_EQ(row.ContentHeight(), 50.0f) << "an empty text leaves the padding";

    row.Body->SetText("First line\nsecond line");
    // Measured from the text rather than written as a number, so the expected height holds
    // whatever size the text is laid out at.
    const float textHeight = row.Body->textBounds().size().y;
    ASSERT_GT(textHeight, 0.0f);
    row.FitHeight();
    row.SetTop(-120.0f);

    EXPECT_FLOAT_EQ(rect.rect().height, textHeight + 50.0f);
    EXPECT_FLOAT_EQ(rect.rect().width, 300.0f);
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2 {0.0f, -120.0f}));

    row.Padding = 10.0f;
    // The new padding counts at once, without another FitHeight: 10 now takes the place of the
    // default 50.
    EXPECT_FLOAT_EQ(row.ContentHeight(), textHeight + 10.0f);
}

TEST_F(TextBlockRowTest, ARowWithoutARectangleTransformIsALoggedError)
{
    engine::LogCapture log;
    // Created as a plain object rather than through CreateUIObject, so its transform is not a
    // rectangle. SetTop then logs an error and leaves the position alone.
    auto& row = engine::GameObject::Create("PlainRow").AddComponent<ui::TextBlockRow>();

    row.SetTop(5.0f);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::RowNotRectLog));
    EXPECT_EQ(row.transform().localPosition(), engine::Vector3::zero());
}

class LoadingStatusViewTest : public uitest::ShellScene {
protected:
    LoadingStatusViewTest()
        : view(Instance<ui::LoadingStatusView>(ui::ShellPrefabs::BuildLoadingStatusView(), canvas()))
    {
        view.Construct(switcher);
        view.SetNextScreen(&next);
    }

    // Declared before the probe screen, which keeps a reference to it.
    std::vector<std::string> log;
    uitest::ProbeScreen next {"Next", log};
    ui::ScreenSwitcher switcher;
    ui::LoadingStatusView& view;
};

TEST_F(LoadingStatusViewTest, ShowsTheLastStatusAndMovesOnWhenAllIsLoaded)
{
    EXPECT_FALSE(view.StatusObject->activeSelf());
    view.Subscribe();
    view.Subscribe();

    for (const char* status : {"Checking content", "Downloading 1 of 2", "Downloading 2 of 2"})
        foundation::StatusEvents::RaiseStatusText(status);

    EXPECT_TRUE(view.StatusObject->activeSelf());
    EXPECT_EQ(view.StatusLabel->text(), "Downloading 2 of 2");

    foundation::StatusEvents::RaiseAllLoaded();
    EXPECT_EQ(log, (std::vector<std::string> {"Next.Enter"})) << "subscribed once, however often asked";
}

TEST_F(LoadingStatusViewTest, ADestroyedViewLeavesTheHubs)
{
    // The hubs are shared, so the counts are compared with those found at the start rather than
    // with zero.
    const size_t before = foundation::StatusEvents::AllLoaded.Count();
    const size_t beforeText = foundation::StatusEvents::StatusText.Count();
    view.Subscribe();
    EXPECT_EQ(foundation::StatusEvents::AllLoaded.Count(), before + 1);

    engine::Object::Destroy(view.gameObject());
    // Destroy is followed by a frame so that the object is really gone before the hubs are
    // counted.
    Frame();

    EXPECT_EQ(foundation::StatusEvents::AllLoaded.Count(), before);
    EXPECT_EQ(foundation::StatusEvents::StatusText.Count(), beforeText);
    foundation::StatusEvents::RaiseAllLoaded();
    EXPECT_TRUE(log.empty());
}

} // namespace
