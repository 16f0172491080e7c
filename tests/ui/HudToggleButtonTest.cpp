/*
 * Tests two clickable widgets: a button that flips between on and off with a sprite for each
 * state, and an image that reports the position of clicks on it. The fixture gives one button a
 * known colour, two sprites and a size, and records the values raised by Toggled in states. Tests
 * click the button or call it directly, then compare its state, sprite and colour with what was
 * set up.
 */
#include "PanelTestSupport.h"
#include "engine/core/Subscription.h"

#include "engine/content/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/ClickableImage.h"
#include "ui/widgets/HudToggleButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using paneltest::RectOf;

class HudToggleButtonTest : public paneltest::PanelScene {
protected:
    HudToggleButtonTest()
    {
        // Set before Frame runs Start, because the colour the button has then is the one it
        // returns to when enabled again.
        button.Image->SetColor(kNormal);
        button.OnSprite = onSprite;
        button.OffSprite = offSprite;
        RectOf(button.gameObject()).SetSizeDelta({100, 50});
        subscriptions += button.Toggled.Add([this](bool on) { states.push_back(on); });
        Frame(); // Start
    }

    static constexpr Color kNormal {0.2f, 0.4f, 0.6f, 1.0f};
    // Both sprites are built from equal values; the tests still tell them apart because shared_ptr
    // compares addresses.
    std::shared_ptr<engine::Sprite> onSprite = std::make_shared<engine::Sprite>(
        nullptr, engine::Rect {0, 0, 1, 1}, Vector2 {0.5f, 0.5f}, 100.0f, engine::Vector4::zero());
    std::shared_ptr<engine::Sprite> offSprite = std::make_shared<engine::Sprite>(
        nullptr, engine::Rect {0, 0, 1, 1}, Vector2 {0.5f, 0.5f}, 100.0f, engine::Vector4::zero());
    ui::HudToggleButton& button = ui::HudToggleButton::Create(root());
    std::vector<bool> states;
    // Declared after states and so destroyed before it: the handler's subscription ends while the
    // vector it writes to still exists.
    engine::Subscriptions subscriptions;
};

TEST_F(HudToggleButtonTest, TwoClicksTurnItOnThenOffWithTheSprites)
{
    Click(button);
    EXPECT_EQ(button.Image->sprite(), onSprite);
    Click(button);
    EXPECT_EQ(button.Image->sprite(), offSprite);
    EXPECT_EQ(states, (std::vector<bool> {true, false}));
    EXPECT_FALSE(button.IsOn());
}

TEST_F(HudToggleButtonTest, ToggleFromCodeActsLikeAClick)
{
    button.Toggle();
    EXPECT_TRUE(button.IsOn());
    EXPECT_EQ(button.Image->sprite(), onSprite);
    EXPECT_EQ(states, (std::vector<bool> {true}));
}

TEST_F(HudToggleButtonTest, DisabledItTurnsRedKeepsItsStateAndTakesNoClicks)
{
    Click(button);
    button.SetButtonEnabled(false);
    EXPECT_EQ(button.Image->color(), Color::red());
    EXPECT_EQ(button.Image->sprite(), onSprite);
    Click(button);
    EXPECT_EQ(states, (std::vector<bool> {true})) << "a disabled button takes no clicks";

    // Enabling must not toggle anything. The on state from the first click survives, so the next
    // click reports false.
    button.SetButtonEnabled(true);
    EXPECT_EQ(button.Image->color(), kNormal) << "the colour from start comes back";
    EXPECT_TRUE(button.IsOn());
    Click(button);
    EXPECT_EQ(states, (std::vector<bool> {true, false}));
}

TEST_F(HudToggleButtonTest, ClickableImageReportsClicksOnItselfOnly)
{
    engine::Subscriptions subscriptions;
    ui::ClickableImage& image = ui::ClickableImage::Create(root());
    RectOf(image.gameObject()).SetSizeDelta({200, 100});
    RectOf(image.gameObject()).SetAnchoredPosition({0, 200});
    Frame();
    Click(image); // nobody listens yet: nothing happens

    std::vector<Vector2> clicks;
    subscriptions += image.Clicked.Add([&](const engine::PointerEventData& data) { clicks.push_back(data.position); });
    // For a 200 by 100 image, (30, -20) from the centre is within the half sizes of 100 and 50.
    // Being off centre, it shows that the pointer's position is reported and not the image's.
    const Vector2 inside = paneltest::CenterOf(image) + Vector2(30, -20);
    Click(inside);
    Click(Vector2(10, 10));
    EXPECT_EQ(clicks, (std::vector<Vector2> {inside}));
}

} // namespace
