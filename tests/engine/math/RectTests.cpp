/*
 * Pins how a rectangle stored as position plus size answers for its edges, corners and centre, and
 * how it reacts to edits and point or overlap queries. The cases start from one constant covering
 * x 10..40 and y 20..60, so expected numbers can be checked by hand. Tests that edit work on a
 * local copy and apply setters in sequence, so an expected value there depends on the calls above
 * it.
 */
#include "engine/math/Rect.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// x 10..40, y 20..60.
constexpr Rect kRect { 10.0f, 20.0f, 30.0f, 40.0f };

TEST(Rect, DerivedPropertiesFollowThePositionAndSize)
{
    EXPECT_EQ(kRect.position(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(kRect.size(), Vector2(30.0f, 40.0f));
    EXPECT_EQ(kRect.center(), Vector2(25.0f, 40.0f));
    EXPECT_EQ(kRect.xMax(), 40.0f);
    EXPECT_EQ(kRect.yMax(), 60.0f);
    EXPECT_EQ(kRect.min(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(kRect.max(), Vector2(40.0f, 60.0f));
    EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 40.0f, 60.0f), kRect);

    // Moving the centre keeps the size, so the corner lands at 0 - 30/2 = -15 and 0 - 40/2 = -20.
    Rect moved = kRect;
    moved.SetCenter(Vector2(0.0f, 0.0f));
    EXPECT_EQ(moved, Rect(-15.0f, -20.0f, 30.0f, 40.0f));
    moved.SetPosition(Vector2(1.0f, 2.0f));
    moved.SetSize(Vector2(3.0f, 4.0f));
    EXPECT_EQ(moved, Rect(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge)
{
    Rect r = kRect;
    r.SetXMin(5.0f);
    // The right edge stays at 40, so the width grows to 40 - 5 = 35.
    EXPECT_EQ(r, Rect(5.0f, 20.0f, 35.0f, 40.0f));
    r.SetXMax(50.0f);
    EXPECT_EQ(r, Rect(5.0f, 20.0f, 45.0f, 40.0f));
    r.SetYMin(30.0f);
    EXPECT_EQ(r, Rect(5.0f, 30.0f, 45.0f, 30.0f));
    r.SetYMax(35.0f);
    EXPECT_EQ(r, Rect(5.0f, 30.0f, 45.0f, 5.0f));
    // Past the opposite edge the size turns negative rather than the edges swapping.
    r.SetXMin(60.0f);
    // The right edge is still 50 from the earlier SetXMax, giving 50 - 60 = -10.
    EXPECT_EQ(r.width, -10.0f);
    EXPECT_EQ(r.xMax(), 50.0f);

    Rect corners = kRect;
    corners.SetMin(Vector2(0.0f, 0.0f));
    corners.SetMax(Vector2(100.0f, 50.0f));
    EXPECT_EQ(corners, Rect(0.0f, 0.0f, 100.0f, 50.0f));
}

TEST(Rect, ContainsIncludesTheLowEdgesOnly)
{
    EXPECT_TRUE(kRect.Contains(Vector2(10.0f, 20.0f)));
    EXPECT_TRUE(kRect.Contains(Vector2(39.999f, 59.999f)));
    EXPECT_FALSE(kRect.Contains(Vector2(40.0f, 30.0f)));
    EXPECT_FALSE(kRect.Contains(Vector2(20.0f, 60.0f)));
    EXPECT_FALSE(kRect.Contains(Vector2(9.999f, 30.0f)));
    // With a negative width the rectangle holds nothing: 7 lies between 5 and 10 but fails the
    // low-edge check against x = 10.
    EXPECT_FALSE(Rect(10.0f, 10.0f, -5.0f, 5.0f).Contains(Vector2(7.0f, 12.0f)));
}

TEST(Rect, OverlapsNeedsSharedArea)
{
    EXPECT_TRUE(kRect.Overlaps(Rect(30.0f, 50.0f, 100.0f, 100.0f)));
    EXPECT_TRUE(kRect.Overlaps(Rect(15.0f, 25.0f, 1.0f, 1.0f))); // inside
    EXPECT_TRUE(Rect(15.0f, 25.0f, 1.0f, 1.0f).Overlaps(kRect));
    EXPECT_FALSE(kRect.Overlaps(Rect(40.0f, 20.0f, 10.0f, 10.0f))); // touching on the right edge
    EXPECT_FALSE(kRect.Overlaps(Rect(10.0f, 0.0f, 30.0f, 20.0f))); // touching on the bottom edge
    EXPECT_FALSE(kRect.Overlaps(Rect(100.0f, 100.0f, 1.0f, 1.0f)));
}

} // namespace
} // namespace engine
