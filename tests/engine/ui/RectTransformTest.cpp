/*
 * Checks how a rectangle's anchors, pivot, offset and size turn into a place on the screen, and
 * that setting one of them keeps the others consistent. A rectangle's size is the span between its
 * anchors in the parent plus its size delta, and its pivot sits at the anchored position from the
 * anchor point. Most tests set these values, change the parent, the screen or the scale, and read
 * the result back as local or world rectangles. World rectangles are in screen pixels, while local
 * ones are in canvas units measured from the pivot.
 */
#include "UiTestSupport.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using uitest::RectOf;
using uitest::UiScene;

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The child's world rectangle (screen pixels on an overlay canvas) from its corners.
Rect WorldRect(const RectTransform& rect)
{
    // The corners run lower left, upper left, upper right, so 0 and 2 are opposite.
    const auto corners = rect.GetWorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

using RectTransformTest = UiScene;

TEST_F(RectTransformTest, ChildFollowsItsResizedParentByItsAnchors)
{
    struct Case {
        const char* name;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
        // In screen pixels, with the parent (pivot at its centre) first 400 x 200 at the screen
        // centre, then grown to 600 x 300.
        Rect before;
        Rect after;
    };
    // The parent first spans (200, 200) to (600, 400), then (100, 150) to (700, 450). For the
    // top-right case the pivot is 5 inside the corner, at (595, 395), and the 50 x 20 rectangle
    // hangs from it to (545, 375). The corner then moves by (100, 50) and the rectangle with it.
    const Case cases[] = {
        { "stretched with a 10 px margin", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { -20, -20 },
            { 210, 210, 380, 180 }, { 110, 160, 580, 280 } },
        { "fixed at the top-right corner, pivot top-right", { 1, 1 }, { 1, 1 }, { 1, 1 }, { -5, -5 }, { 50, 20 },
            { 545, 375, 50, 20 }, { 645, 425, 50, 20 } },
        { "fixed at the centre, pivot lower-left", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 10, 0 }, { 30, 30 },
            { 410, 300, 30, 30 }, { 410, 300, 30, 30 } },
        { "stretched across the top, 40 high", { 0, 1 }, { 1, 1 }, { 0.5f, 1 }, { 0, 0 }, { 0, 40 },
            { 200, 360, 400, 40 }, { 100, 410, 600, 40 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = CreateUIObject("Parent", &root());
        RectOf(parent).SetSizeDelta({ 400, 200 });
        GameObject& child = CreateUIObject("Child", &parent.transform());
        RectTransform& rect = RectOf(child);
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectRect(WorldRect(rect), c.before);

        RectOf(parent).SetSizeDelta({ 600, 300 });
        // Read straight after the resize, with no frame or canvas update in between.
        ExpectRect(WorldRect(rect), c.after);
        EXPECT_EQ(rect.anchoredPosition(), c.anchoredPosition) << "resizing moves the rectangle, not its offset";
        Object::DestroyImmediate(parent);
    }
}

TEST_F(RectTransformTest, ScreenResizeAndScaleFactorRelayTheRootCanvas)
{
    GameObject& bar = CreateUIObject("Bar", &root());
    RectTransform& rect = RectOf(bar);
    rect.SetAnchorMin({ 0, 0 });
    rect.SetAnchorMax({ 1, 0 });
    rect.SetPivot({ 0.5f, 0 });
    // A width delta of 0 between anchors 0 and 1 means exactly the canvas width.
    rect.SetSizeDelta({ 0, 50 });
    ExpectRect(WorldRect(rect), { 0, 0, 800, 50 });

    Screen::SetResolution(1000, 500, false);
    // The canvas takes up the new resolution in this update; the scale factor further down needs
    // no such call.
    Canvas::ForceUpdateCanvases();
    // Local values count from the pivot at the middle of the bottom edge, hence x from -500 and y
    // from 0.
    ExpectRect(rect.rect(), { -500, 0, 1000, 50 });

    // Twice the scale: half the interface units across, each two pixels wide.
    canvas->SetScaleFactor(2.0f);
    ExpectRect(rect.rect(), { -250, 0, 500, 50 });
    // The height is still 50 units, now drawn 100 pixels high.
    ExpectRect(WorldRect(rect), { 0, 0, 1000, 100 });
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsAgreeWithAnchoredPositionAndSize)
{
    GameObject& parent = CreateUIObject("Parent", &root());
    RectOf(parent).SetSizeDelta({ 400, 200 });
    RectTransform& rect = RectOf(CreateUIObject("Child", &parent.transform()));
    rect.SetAnchorMin({ 0, 0 });
    rect.SetAnchorMax({ 1, 1 });
    rect.SetOffsetMin({ 10, 20 });
    rect.SetOffsetMax({ -30, -40 });
    // The corners are at (10, 20) and (400 - 30, 200 - 40) = (370, 160) from the parent's lower
    // left, so the size is 360 x 140, and the central pivot puts the origin at (-180, -70).
    ExpectRect(rect.rect(), { -180, -70, 360, 140 });
    EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.offsetMax(), Vector2(-30, -40));

    // Pins both vertical anchors to the top edge, so the height no longer follows the parent. The
    // horizontal stretch is left for the last check.
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
    EXPECT_EQ(rect.anchorMin().y, 1.0f);
    EXPECT_EQ(rect.anchorMax().y, 1.0f);
    const auto corners = rect.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 400 - 15.0f) << "top edge 15 below the parent's top (300 + 100)";
    EXPECT_FLOAT_EQ(corners[1].y - corners[0].y, 60.0f);

    // The wanted width is reached through the size delta: 100 = 400 - 300.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rect.rect().width, 100.0f);
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, -300.0f) << "the anchors still span the parent's 400";
}

TEST_F(RectTransformTest, LocalPositionAndReparentingKeepThePlacementConsistent)
{
    GameObject& small = CreateUIObject("Small", &root());
    RectOf(small).SetSizeDelta({ 100, 100 });
    GameObject& large = CreateUIObject("Large", &root());
    RectOf(large).SetSizeDelta({ 300, 300 });
    RectOf(large).SetAnchoredPosition({ 100, 0 });
    RectTransform& rect = RectOf(CreateUIObject("Child", &small.transform()));
    rect.SetAnchorMin({ 0, 0 });
    rect.SetAnchorMax({ 0, 0 });
    rect.SetSizeDelta({ 10, 10 });

    // The anchor point is the parent's lower-left corner, (-50, -50) from its pivot.
    rect.SetLocalPosition({ -40, -45, 0 });
    // (-40, -45) less the corner at (-50, -50).
    EXPECT_EQ(rect.anchoredPosition(), Vector2(10, 5));

    // Local values kept: the same offset from the new parent's lower-left corner.
    rect.SetParent(&large.transform(), false);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(10, 5));
    // The large parent's corner is at (-150, -150) from its pivot; adding the offset (10, 5) gives
    // (-140, -145).
    EXPECT_EQ(Vector2(rect.localPosition()), Vector2(-140, -145));

    // World position kept: a new offset from the small parent's corner.
    const Vector3 world = rect.position();
    rect.SetParent(&small.transform(), true);
    EXPECT_EQ(rect.position(), world);
    // The large parent sits 100 to the right of the small one, so x becomes -140 + 100 = -40 and y
    // stays. From the small corner that is (10, -95).
    EXPECT_EQ(Vector2(rect.localPosition()), Vector2(-40, -145));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(10, -95));
}

TEST_F(RectTransformTest, AddingARectTransformKeepsWhereTheObjectWas)
{
    GameObject& object = GameObject::Create("Plain", &root());
    object.transform().SetLocalPosition({ 25, -10, 3 });
    RectTransform& rect = object.AddComponent<RectTransform>();
    EXPECT_EQ(rect.localPosition(), Vector3(25, -10, 3));
    // The anchors and the root's pivot are both central, so the offset equals the local x and y.
    // The depth of 3 is kept only in the local position.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(25, -10));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndRotatedRectangles)
{
    canvas->SetScaleFactor(2.0f);
    GameObject& picture = CreateUIObject("Picture", &root());
    RectTransform& rect = RectOf(picture);
    // 100 x 50 units at scale 2 cover 200 x 100 pixels round (400, 300): x 300 to 500 and y 250 to
    // 350.
    rect.SetSizeDelta({ 100, 50 });
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, { 400 + 20, 300 - 10 }, nullptr, local));
    EXPECT_EQ(local, Vector2(10, -5)) << "pixels are half units at scale 2";

    // The lower-left corner is inside, the upper and right edges are not.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, { 300, 250 }));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, { 500, 300 }));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, { 400, 350 }));

    rect.SetLocalEulerAngles({ 0, 0, 90 });
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, { 400, 300 + 20 }, nullptr, local));
    // 20 pixels are 10 units. Compared with a tolerance, as the rotation brings in rounding.
    EXPECT_NEAR(local.x, 10.0f, 1e-4f) << "a quarter turn maps screen up onto local right";
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);

    // Turned about the vertical axis the rectangle's plane runs along the line of sight, so no
    // single point on it matches the screen point and the call returns false.
    rect.SetLocalEulerAngles({ 0, 90, 0 });
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, { 400, 300 }, nullptr, local))
        << "edge-on to the screen";
}

} // namespace
