/*
 * Checks how a scroll view moves its list by normalized position, wheel and drag, both clamped and
 * elastic. The fixture builds the view and records raised positions, while the tests queue input
 * on the scene's manual input and step frames for it to take effect. The view is 100 high and the
 * list 400, so the list's y runs from 0 at its top to 300 at its bottom.
 */
#include "UiTestSupport.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using uitest::AddPanel;
using uitest::RectOf;
using uitest::UiScene;

// A 200 x 100 view at (100, 100) on screen with a list 400 tall inside, its top at the view's top.
class ScrollRectTest : public UiScene {
protected:
    ScrollRectTest()
    {
        GameObject& view = AddPanel(root(), "Scroll", { 100, 100 }, { 200, 100 });
        view.AddComponent<Image>();
        view.AddComponent<RectMask2D>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& list = CreateUIObject("Content", &view.transform());
        content = &RectOf(list);
        // Anchored along the view's top edge with its pivot at its own top, the list takes the
        // view's width, and an anchored y of 0 puts top against top. Pushing the list up makes y
        // grow.
        content->SetAnchorMin({ 0, 1 });
        content->SetAnchorMax({ 1, 1 });
        content->SetPivot({ 0.5f, 1 });
        content->SetSizeDelta({ 0, 400 });
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        scroll->onValueChanged.AddListener([this](Vector2 position) { raised.push_back(position.y); });
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> raised;
};

TEST_F(ScrollRectTest, VerticalPositionRunsFromTheBottomAtZeroToTheTopAtOne)
{
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    struct Step {
        float set;
        float contentY; // how far the list is pushed up to show that part
    };
    // The list's y is (1 - position) * 300, so 0.25 gives 225. The order goes up and down so that
    // each step really moves the list.
    for (const Step step : { Step { 0, 300 }, Step { 0.5f, 150 }, Step { 1, 0 }, Step { 0.25f, 225 } }) {
        SCOPED_TRACE(step.set);
        scroll->SetVerticalNormalizedPosition(step.set);
        EXPECT_NEAR(content->anchoredPosition().y, step.contentY, 1e-3f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), step.set, 1e-5f);
    }
    content->SetSizeDelta({ 0, 60 });
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "a list shorter than the view has no range";
}

TEST_F(ScrollRectTest, ValueChangedIsRaisedInLateUpdateOnlyWhenTheContentMoved)
{
    Frame();
    Frame();
    EXPECT_TRUE(raised.empty());
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(raised.empty()) << "not at once";
    // The second frame shows that one move raises one event, not one per frame.
    Frame();
    Frame();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NEAR(raised[0], 0, 1e-5f);
}

TEST_F(ScrollRectTest, WheelAndDragMoveTheContentWithinBounds)
{
    Frame();
    input.MoveMouse({ 200, 150 });
    input.Scroll({ 0, 30 }); // towards the top, where the list already is
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "clamped at the top";
    input.Scroll({ 0, -30 });
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 30);

    input.PressButton(0);
    Frame();
    input.MoveMouse({ 200, 170 }); // the drag starts here
    Frame();
    // 220 lies above the view's top edge at 200, yet the drag goes on: 30 from the wheel plus 220
    // - 170 gives 80.
    input.MoveMouse({ 200, 220 });
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 80) << "the list follows the pointer up by 50";
    // Unclamped this would be 30 + 900 - 170 = 760.
    input.MoveMouse({ 200, 900 });
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300) << "no further than the list's bottom";
    input.ReleaseButton(0);
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, AnElasticListSpringsBackAfterADragPastItsEnd)
{
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Frame();
    input.MoveMouse({ 200, 150 });
    input.PressButton(0);
    Frame();
    input.MoveMouse({ 200, 135 }); // the drag starts here
    Frame();
    input.MoveMouse({ 200, 85 }); // pulls the list 50 down, past its top
    Frame();
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -50) << "resisting the pull";
    input.ReleaseButton(0);
    // Sixty steps of 1/60 s give the spring one second. Inertia is off in the fixture, so the
    // spring alone has to bring the list back.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

} // namespace
