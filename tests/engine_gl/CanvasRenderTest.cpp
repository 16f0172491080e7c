/*
 * Each test builds a small interface tree, draws a frame into the fixture's image, then reads
 * pixels back and compares them with known colours. The helpers place widgets from their
 * bottom-left corners, so the rectangles in a test translate directly into the coordinates passed
 * to PixelAt and CountInk. The tests share one canvas pointer, set up before each body runs, and
 * one tiny framed sprite whose texels make slicing, tiling and scaling visible. Widgets must be
 * fully configured before Render, and pixel checks only mean something after it.
 */
#include "engine/content/Sprite.h"
#include "engine/content/Texture2D.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine_gl/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using engine::test::Near;

const Color32 kBlack(0, 0, 0, 255);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);

// An overlay canvas over a black camera view; widgets are placed in screen pixels.
class CanvasRenderTest : public engine::test::RenderFixture {
protected:
    CanvasRenderTest()
    {
        MakeCamera();
        canvas = &engine::CreateCanvasObject("Canvas");
    }

    // With both anchors and the pivot at zero, the size delta is the plain size and the anchored
    // position is the offset between the two bottom-left corners. Offsets add up through parents:
    // a panel at (30, 20) inside one at (10, 10) starts at screen (40, 30).
    GameObject& Panel(Transform& parent, Vector2 bottomLeft, Vector2 size)
    {
        GameObject& object = engine::CreateUIObject("Panel", &parent);
        // The cast is unchecked, so it relies on CreateUIObject giving the object a RectTransform.
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetAnchorMin(Vector2::zero());
        rect.SetAnchorMax(Vector2::zero());
        rect.SetPivot(Vector2::zero());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(bottomLeft);
        return object;
    }
    Image& ImagePanel(Transform& parent, Vector2 bottomLeft, Vector2 size, Color color)
    {
        Image& image = Panel(parent, bottomLeft, size).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // The default black ink would not show against the black camera view, so callers either lay a
    // white panel behind the label or pass a light colour.
    Text& Label(Transform& parent, Vector2 bottomLeft, Vector2 size, std::string content, Color color = Color(0, 0, 0, 1))
    {
        Text& text = Panel(parent, bottomLeft, size).AddComponent<Text>();
        text.SetFontSize(14);
        text.SetColor(color);
        text.SetText(std::move(content));
        return text;
    }

    // How many pixels of the box differ from `background`.
    int CountInk(int x0, int y0, int x1, int y1, Color32 background) const
    {
        // The upper bounds are exclusive, so neighbouring boxes can share an edge without counting
        // a pixel twice. A channel tolerance of 8 keeps slight rounding from counting as ink.
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ink += Near(PixelAt(x, y), background, 8) ? 0 : 1;
        return ink;
    }

    // Assigned in the constructor, so test bodies dereference it without a null check.
    GameObject* canvas = nullptr;
};

TEST_F(CanvasRenderTest, ImagesDrawInHierarchyOrderAndFill)
{
    Image& back = ImagePanel(canvas->transform(), {10, 10}, {60, 40}, Color(1, 0, 0, 1));
    // The child covers x 40 to 60 and y 30 to 40, wholly inside its parent, so blue at (45, 35)
    // proves the drawing order.
    ImagePanel(back.transform(), {30, 20}, {20, 10}, Color(0, 0, 1, 1));
    Image& bar = ImagePanel(canvas->transform(), {90, 10}, {60, 20}, Color(1, 1, 1, 1));
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    // Half of the 60-pixel bar starting at x 90 ends at x 120: pixel 100 is filled, while 140 lies
    // inside the rectangle but shows the background.
    bar.SetFillAmount(0.5f);
    Render();

    EXPECT_TRUE(Near(PixelAt(15, 15), kRed));
    EXPECT_TRUE(Near(PixelAt(45, 35), kBlue)); // the child, over its parent
    EXPECT_TRUE(Near(PixelAt(5, 5), kBlack));
    EXPECT_TRUE(Near(PixelAt(100, 20), kWhite)); // the filled half
    EXPECT_TRUE(Near(PixelAt(140, 20), kBlack));
}

// A 4 x 4 sprite at one pixel a unit: a one-pixel red frame round a blue centre, with a green
// pixel at the centre's bottom-left so that a repeat of the centre shows where each tile starts.
std::shared_ptr<engine::Sprite> FramedSprite()
{
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    // Point filtering keeps the texels' edges hard; blending would mix red, green and blue where
    // the sprite is enlarged and upset the exact colour checks.
    texture->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, x == 0 || y == 0 || x == 3 || y == 3 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    // This must follow the loop, which paints the same texel blue.
    texture->SetPixel(1, 1, Color(0, 1, 0, 1));
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, engine::Vector4(1, 1, 1, 1));
}

TEST_F(CanvasRenderTest, SlicedImagesKeepTheirBordersAndTiledOnesRepeatTheCentre)
{
    const Color32 green(0, 255, 0, 255);
    Image& sliced = ImagePanel(canvas->transform(), {10, 10}, {40, 30}, Color(1, 1, 1, 1));
    sliced.SetSprite(FramedSprite());
    sliced.SetType(Image::Type::Sliced);
    Image& tiled = ImagePanel(canvas->transform(), {80, 10}, {40, 30}, Color(1, 1, 1, 1));
    tiled.SetSprite(FramedSprite());
    tiled.SetType(Image::Type::Tiled);
    Render();

    // Sliced: a one-pixel frame; the centre's quarter of green stretched over its bottom-left.
    EXPECT_TRUE(Near(PixelAt(10, 10), kRed));
    EXPECT_TRUE(Near(PixelAt(10, 25), kRed));
    EXPECT_TRUE(Near(PixelAt(49, 39), kRed));
    // The 40 x 30 image leaves a 38 x 28 centre inside the frame, so each of the four centre
    // texels covers 19 x 14 pixels. Green therefore spans x 11 to 30 and y 11 to 25, and (45, 35)
    // falls in a blue quarter.
    EXPECT_TRUE(Near(PixelAt(15, 15), green));
    EXPECT_TRUE(Near(PixelAt(45, 35), kBlue));
    EXPECT_TRUE(Near(PixelAt(52, 25), kBlack));

    // Tiled: the same frame, and the 2 x 2 centre repeated from x 81, y 11.
    EXPECT_TRUE(Near(PixelAt(80, 20), kRed));
    EXPECT_TRUE(Near(PixelAt(81, 11), green));
    EXPECT_TRUE(Near(PixelAt(82, 11), kBlue));
    EXPECT_TRUE(Near(PixelAt(83, 13), green));
    // Tiles repeat every 2 pixels: (101, 21) is 20 and 10 pixels from the first tile's corner,
    // both even, so it is green again. One pixel further each way lands on the blue top-right
    // texel.
    EXPECT_TRUE(Near(PixelAt(101, 21), green));
    EXPECT_TRUE(Near(PixelAt(102, 22), kBlue));
}

TEST_F(CanvasRenderTest, PreserveAspectFitsTheSpriteByThePivot)
{
    Image& image = ImagePanel(canvas->transform(), {10, 10}, {60, 20}, Color(1, 1, 1, 1));
    image.SetSprite(FramedSprite());
    // The height of 20 limits the square sprite, which then covers x 10 to 30 at 5 pixels a texel.
    // Pixel 35 is still inside the 60-pixel rectangle but past the sprite.
    image.SetPreserveAspect(true);
    Render();
    // A square of 20 at the left (the pivot is the bottom-left), then nothing.
    EXPECT_TRUE(Near(PixelAt(11, 11), kRed));
    EXPECT_TRUE(Near(PixelAt(20, 20), kBlue));
    EXPECT_TRUE(Near(PixelAt(35, 20), kBlack));
}

TEST_F(CanvasRenderTest, SpriteTagsShowTheirSpriteInTheRoomTheyTake)
{
    ImagePanel(canvas->transform(), {0, 0}, {160, 120}, Color(1, 1, 1, 1));
    Text& text = Label(canvas->transform(), {20, 60}, {120, 30}, "a<sprite=1>b<sprite=5>");
    auto sprites = std::make_shared<Text::SpriteList>();
    // The empty slot puts the framed sprite at index 1, matching the first tag; index 5 lies
    // beyond the list.
    sprites->push_back(nullptr);
    sprites->push_back(FramedSprite());
    text.SetSpriteAsset(sprites);
    Render();

    const auto& characters = text.textInfo().characterInfo;
    // Each tag counts as one character, giving a, sprite, b, sprite. The assertion stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(characters.size(), 4u);
    const auto boxCount = [&](const engine::TextCharacterInfo& character, Color32 colour) {
        int count = 0;
        for (int y = 60 + static_cast<int>(character.bottomLeft.y); y < 60 + static_cast<int>(character.topRight.y); ++y)
            for (int x = 20 + static_cast<int>(character.bottomLeft.x); x < 20 + static_cast<int>(character.topRight.x); ++x)
                count += Near(PixelAt(x, y), colour, 8) ? 1 : 0;
        return count;
    };
    // The pivot is the bottom-left, so a character's box is its place from (20, 60).
    ASSERT_GT(characters[1].topRight.x - characters[1].bottomLeft.x, 4.0f);
    // The label's own ink is black on white, so red or blue pixels can only come from a sprite.
    EXPECT_GT(boxCount(characters[1], kBlue), 0) << "sprite 1's centre";
    EXPECT_GT(boxCount(characters[1], kRed), 0) << "and its frame";
    EXPECT_EQ(boxCount(characters[3], kRed) + boxCount(characters[3], kBlue), 0) << "no sprite 5: nothing shown";
}

TEST_F(CanvasRenderTest, TextInksOnlyInsideItsRectangleInItsTaggedColour)
{
    ImagePanel(canvas->transform(), {0, 0}, {160, 120}, Color(1, 1, 1, 1));
    Label(canvas->transform(), {20, 60}, {120, 30}, "Hello <color=#ff0000>RED</color>");
    Render();

    EXPECT_GT(CountInk(20, 60, 140, 90, kWhite), 40);
    // The empty bands stop 2 pixels short of the rectangle, which spans y 60 to 90, leaving slight
    // room for glyph edges.
    EXPECT_EQ(CountInk(0, 0, 160, 58, kWhite), 0);
    EXPECT_EQ(CountInk(0, 92, 160, 120, kWhite), 0);
    int red = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 20; x < 140; ++x)
            red += Near(PixelAt(x, y), kRed, 40) ? 1 : 0;
    EXPECT_GT(red, 10);
}

TEST_F(CanvasRenderTest, MaskedScrollAreaShowsNothingOutside)
{
    GameObject& viewport = Panel(canvas->transform(), {40, 40}, {80, 40});
    viewport.AddComponent<engine::RectMask2D>();
    // Content taller than the viewport and scrolled so that lines stand out above and below.
    std::string lines;
    for (int i = 0; i < 12; ++i)
        lines += "Row number " + std::to_string(i) + "\n";
    // On screen the label spans x 40 to 240 and y -40 to 160, overflowing the viewport above,
    // below and to the right; the three zero counts cover those sides.
    Label(viewport.transform(), {0, -80}, {200, 200}, lines, Color(1, 1, 1, 1));
    Render();

    EXPECT_GT(CountInk(40, 40, 120, 80, kBlack), 40);
    EXPECT_EQ(CountInk(0, 0, 160, 40, kBlack), 0);
    EXPECT_EQ(CountInk(0, 80, 160, 120, kBlack), 0);
    EXPECT_EQ(CountInk(120, 40, 160, 80, kBlack), 0);
}

TEST_F(CanvasRenderTest, CanvasDrawsOverTheScene)
{
    MakeShape(engine::PrimitiveType::Cube, engine::Vector3::zero(), MakeMaterial(Color(1, 0, 0, 1)), {3, 3, 3});
    ImagePanel(canvas->transform(), {70, 50}, {20, 20}, Color(0, 0, 1, 1));
    Render();
    EXPECT_TRUE(Near(PixelAt(80, 60), kBlue));
    // This pixel is 10 to the left of the panel, where the cube still shows.
    EXPECT_TRUE(Near(PixelAt(60, 60), kRed));
}

TEST_F(CanvasRenderTest, AnImmediatePanelDrawsItsBoxItsControlsAndTheirTexts)
{
    engine::ImmediateGui& gui = engine::ImmediateGui::Create("Panel");
    gui.style.boxColour = Color(0, 0, 1, 1);
    gui.style.controlColour = Color(1, 0, 0, 1);
    // Hover and normal colours match, so the result does not depend on where the pointer is.
    gui.style.hoverColour = Color(1, 0, 0, 1);
    engine::Subscription drawing = gui.OnGUI.Add([](engine::ImmediateGui& panel) {
        panel.BeginArea(engine::Rect(10, 10, 140, 100));
        panel.Button("Rebuild");
        panel.EndArea();
    });
    Render();
    Render();

    // The area's box comes first and the button second; the count must still be two after both
    // renders.
    ASSERT_EQ(gui.controls().size(), 2u);
    // Panel space runs down from the top: the button's rectangle in pixels from the bottom.
    const engine::Rect button = gui.controls()[1].rect;
    const int left = static_cast<int>(button.x);
    const int right = static_cast<int>(button.xMax());
    // Flipping swaps the edges: a rectangle from 10 to 30 down from the top runs from kHeight - 30
    // up to kHeight - 10, so yMax gives the bottom.
    const int bottom = kHeight - static_cast<int>(button.yMax());
    const int top = kHeight - static_cast<int>(button.y);
    EXPECT_TRUE(Near(PixelAt(left + 2, bottom + 2), kRed));
    EXPECT_TRUE(Near(PixelAt(30, 20), kBlue)) << "the box below the button";
    EXPECT_TRUE(Near(PixelAt(5, 5), kBlack)) << "outside the box";
    EXPECT_GT(CountInk(left, bottom, right, top, kRed), 20) << "the label's glyphs";
}

} // namespace
