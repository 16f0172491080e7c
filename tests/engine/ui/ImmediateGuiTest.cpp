/*
 * Drives an immediate-mode panel through scripted frames and checks what it laid out, showed and
 * returned. The fixture subscribes one handler to OnGUI, and that handler calls whatever function
 * the test has stored in draw. A test therefore describes its controls in draw, runs a frame, and
 * then reads gui.controls() for rectangles or its own captured variables for results. Pointer
 * positions come from those rectangles, so a frame has to run before a test can aim at a control.
 */
#include "UiTestSupport.h"

#include "engine/core/Log.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

// A panel whose handler is the test's; the scene's own canvas is under it (800 x 600).
class ImmediateGuiTest : public UiScene {
protected:
    ImmediateGuiTest()
    {
        // The handler looks at draw each time it runs, so a test can swap or clear the description
        // between frames. With draw empty the panel describes nothing.
        m_subscriptions += gui.OnGUI.Add([this](ImmediateGui& panel) {
            if (draw)
                draw(panel);
        });
    }

    // The screen point at the middle of the described control.
    Vector2 Centre(std::size_t control) const
    {
        // Index 0 is the area itself, so the first control inside it is 1. An index the last frame
        // did not describe makes at() throw.
        const Rect& rect = gui.controls().at(control).rect;
        return ImmediateGui::ToScreen(rect.center());
    }
    // The texts the panel shows now, in drawing order.
    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        // Texts that are present but inactive are skipped, so a control that is no longer
        // described does not count as shown.
        for (Text* text : gui.gameObject().GetComponentsInChildren<Text>())
            if (text->isActiveAndEnabled())
                texts.push_back(text->text());
        return texts;
    }

    ImmediateGui& gui = ImmediateGui::Create("Panel");
    std::function<void(ImmediateGui&)> draw;
    // Declared after draw and so destroyed before it: the subscribed handler calls draw.
    Subscriptions m_subscriptions;
};

TEST_F(ImmediateGuiTest, ControlsStackInsideTheAreaAndVanishWhenNotDescribed)
{
    bool withButton = true;
    draw = [&](ImmediateGui& panel) {
        panel.BeginArea(Rect(12, 12, 280, 220));
        panel.Label("Title");
        if (withButton)
            panel.Button("Go");
        panel.HorizontalSlider(8.0f, 4.0f, 20.0f);
        panel.EndArea();
    };
    Frame();

    const auto& controls = gui.controls();
    // The area, the label, the button and the slider. An ASSERT, because the lines below index up
    // to 3.
    ASSERT_EQ(controls.size(), 4u);
    const GuiStyle& style = gui.style;
    // Padding comes off both sides of the area, and y grows downwards here: each control starts at
    // the yMax of the one above plus the spacing.
    EXPECT_EQ(controls[1].rect, Rect(12 + style.padding, 12 + style.padding, 280 - 2 * style.padding, style.labelHeight));
    EXPECT_FLOAT_EQ(controls[2].rect.y, controls[1].rect.yMax() + style.spacing);
    EXPECT_FLOAT_EQ(controls[3].rect.y, controls[2].rect.yMax() + style.spacing);
    EXPECT_FLOAT_EQ(controls[3].value, 8.0f);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> {"Title", "Go"}));

    withButton = false;
    Frame();
    EXPECT_EQ(gui.controls().size(), 3u);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> {"Title"}));
    draw = nullptr;
    Frame();
    EXPECT_TRUE(gui.controls().empty());
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(ImmediateGuiTest, AButtonIsPressedOnceWhenTheButtonGoesUpOverWhereItWentDown)
{
    // Summed over every run of the handler, so a press reported twice would show as 2.
    int pressed = 0;
    draw = [&](ImmediateGui& panel) {
        panel.BeginArea(Rect(12, 12, 280, 220));
        pressed += panel.Button("Go") ? 1 : 0;
        panel.Label("Below");
        panel.EndArea();
    };
    Frame();
    const Vector2 button = Centre(1);
    const Vector2 label = Centre(2);

    Click(button);
    EXPECT_EQ(pressed, 1);
    Frame();
    EXPECT_EQ(pressed, 1) << "one press per click";

    // Down elsewhere, up over the button; down on it, up elsewhere.
    input.MoveMouse(label);
    // Press and release fall in separate frames, with the pointer moved in between, so the panel
    // sees both ends of the gesture.
    input.PressButton(0);
    Frame();
    MoveTo(button);
    input.ReleaseButton(0);
    Frame();
    input.PressButton(0);
    Frame();
    MoveTo(label);
    input.ReleaseButton(0);
    Frame();
    // Still the 1 from the full click above: neither half gesture added to it.
    EXPECT_EQ(pressed, 1);
}

TEST_F(ImmediateGuiTest, ASliderFollowsThePointerWhileHeldAndAToggleFlipsOncePerClick)
{
    float value = 8.0f;
    bool on = false;
    draw = [&](ImmediateGui& panel) {
        panel.BeginArea(Rect(0, 0, 300, 200));
        // The test owns the state: the current value goes in and the possibly changed one comes
        // back, to be passed in again next time.
        value = panel.HorizontalSlider(value, 4.0f, 20.0f);
        on = panel.Toggle(on, "Units");
        panel.EndArea();
    };
    Frame();
    const Rect slider = gui.controls()[1].rect;
    const float thumb = gui.style.thumbWidth;
    const auto at = [&](float x) { return ImmediateGui::ToScreen({x, slider.center().y}); };

    // The thumb's centre is at x + thumb / 2 for the lowest value, so this point is 10 to the
    // right of the value 4.
    MoveTo(at(slider.x + thumb * 0.5f + 10.0f));
    EXPECT_FLOAT_EQ(value, 8.0f) << "hovering changes nothing";
    input.PressButton(0);
    Frame();
    const float travel = slider.width - thumb;
    // The thumb's centre covers only the width less one thumb, and the range is 20 - 4 = 16. With
    // a travel of 160, for example, 10 along would give 4 + 16 * 10 / 160 = 5.
    EXPECT_NEAR(value, 4.0f + 16.0f * 10.0f / travel, 1e-4f);
    MoveTo(at(slider.x + slider.width + 100.0f));
    EXPECT_FLOAT_EQ(value, 20.0f) << "dragged past the end: clamped";
    input.ReleaseButton(0);
    Frame();
    // The left end would give 4 if the slider were still held.
    MoveTo(at(slider.x));
    EXPECT_FLOAT_EQ(value, 20.0f) << "released: the pointer no longer moves it";

    Click(Centre(2));
    EXPECT_TRUE(on);
    Frame();
    EXPECT_TRUE(on);
    Click(Centre(2));
    EXPECT_FALSE(on);
}

TEST_F(ImmediateGuiTest, ThePanelTakesThePointerFromTheSceneOnlyWhereItIs)
{
    draw = [](ImmediateGui& panel) {
        panel.BeginArea(Rect(12, 12, 280, 220));
        panel.Label("Title");
        panel.EndArea();
    };
    Frame();
    // The area covers x 12 to 292 and y 12 to 232, so (100, 100) is on it and (500, 400) is
    // outside on both axes.
    MoveTo(ImmediateGui::ToScreen({100, 100}));
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    MoveTo(ImmediateGui::ToScreen({500, 400}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(ImmediateGuiTest, AnAreaLeftOpenOrClosedTwiceIsLoggedAndTheNextFrameStartsClean)
{
    LogCapture log;
    bool unbalanced = true;
    draw = [&](ImmediateGui& panel) {
        panel.BeginArea(Rect(12, 12, 100, 100));
        if (!unbalanced)
            panel.EndArea();
        else
            panel.EndArea(), panel.EndArea();
        panel.BeginArea(Rect(200, 12, 100, 100));
        if (!unbalanced)
            panel.EndArea();
    };
    Frame();
    // One error for the second EndArea, which has no area to close, and one for the second area,
    // still open when the handler returns.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    unbalanced = false;
    log.Clear();
    Frame();
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    // Just the two areas: nothing from the unbalanced frame is carried over.
    EXPECT_EQ(gui.controls().size(), 2u);
}

} // namespace
