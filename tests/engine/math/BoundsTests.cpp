/*
 * Checks the axis-aligned box and the ray against values worked out by hand. The box is described
 * by its center and its extents, which are half the size, and the corners follow from these. Most
 * tests share one box that is off the origin and taller than wide, so a mix-up of axes, or of size
 * and extents, changes the result. The ray cases build on the same box and compare the distance at
 * which a ray enters it.
 */
#include "engine/math/Bounds.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A box from (-1, -1, -1) to (1, 3, 1).
Bounds UnitBoxRaisedByOne()
{
    // The second argument is the full size, so y runs from 1 - 2 = -1 to 1 + 2 = 3.
    return Bounds(Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 4.0f, 2.0f));
}

TEST(Bounds, CornersFollowCenterAndSize)
{
    Bounds b = UnitBoxRaisedByOne();
    EXPECT_EQ(b.min(), Vector3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(b.max(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(b.size(), Vector3(2.0f, 4.0f, 2.0f));

    b.SetMinMax(Vector3(0.0f, 0.0f, 0.0f), Vector3(4.0f, 2.0f, 6.0f));
    EXPECT_EQ(b.center, Vector3(2.0f, 1.0f, 3.0f));
    // Moving one corner has to change both center and extents: with min x at 0 and max x at 8, the
    // center's x goes from 2 to 4.
    b.SetMax(Vector3(8.0f, 2.0f, 6.0f)); // keeps min
    EXPECT_EQ(b.min(), Vector3::zero());
    EXPECT_EQ(b.size(), Vector3(8.0f, 2.0f, 6.0f));
    b.SetMin(Vector3(-2.0f, 0.0f, 0.0f)); // keeps max
    EXPECT_EQ(b.max(), Vector3(8.0f, 2.0f, 6.0f));
    EXPECT_EQ(b.size().x, 10.0f);
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox)
{
    // A box of size zero still holds its center, so the origin stays part of the result: max y
    // remains 0 although both added points lie at or below it.
    Bounds b(Vector3::zero(), Vector3::zero());
    b.Encapsulate(Vector3(1.0f, -2.0f, 0.0f));
    b.Encapsulate(Vector3(-1.0f, 0.0f, 3.0f));
    EXPECT_EQ(b.min(), Vector3(-1.0f, -2.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(1.0f, 0.0f, 3.0f));
    b.Encapsulate(Vector3(0.0f, -1.0f, 1.0f)); // already inside: no change
    EXPECT_EQ(b.max(), Vector3(1.0f, 0.0f, 3.0f));

    // This box spans (9, -1, -1) to (11, 1, 1). It moves min z, max x and max y, while min y = -2
    // and max z = 3 already reach further.
    b.Encapsulate(Bounds(Vector3(10.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f)));
    EXPECT_EQ(b.min(), Vector3(-1.0f, -2.0f, -1.0f));
    EXPECT_EQ(b.max(), Vector3(11.0f, 1.0f, 3.0f));

    Bounds grown = UnitBoxRaisedByOne();
    grown.Expand(2.0f); // the size grows by 2, each side by 1
    EXPECT_EQ(grown.size(), Vector3(4.0f, 6.0f, 4.0f));
    EXPECT_EQ(grown.center, Vector3(0.0f, 1.0f, 0.0f));
}

TEST(Bounds, ContainsAndIntersectsCountTheSurface)
{
    const Bounds b = UnitBoxRaisedByOne();
    EXPECT_TRUE(b.Contains(Vector3(0.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(b.Contains(Vector3(1.0f, 3.0f, -1.0f))); // a corner
    EXPECT_FALSE(b.Contains(Vector3(1.0001f, 0.0f, 0.0f)));
    EXPECT_FALSE(b.Contains(Vector3(0.0f, -1.0001f, 0.0f)));

    // The other box begins at x = 2 - 1 = 1, exactly on this one's face. In the next line it
    // begins at 1.01, and the gap of 0.01 is enough to separate them.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f)))); // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.01f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(0.0f, 1.0f, 0.0f), Vector3(0.1f, 0.1f, 0.1f)))); // inside
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(0.0f, 1.0f, 5.0f), Vector3(1.0f, 1.0f, 1.0f))));
}

TEST(Bounds, ClosestPointAndSqrDistance)
{
    const Bounds b = UnitBoxRaisedByOne();
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b.ClosestPoint(Vector3(5.0f, 1.0f, 0.0f)), Vector3(1.0f, 1.0f, 0.0f));
    // Each coordinate is clamped by itself: 4 to 1 and 7 to 3, while -1 is already in range. The
    // differences 3 and 4 give the squared distance 9 + 16 below.
    EXPECT_EQ(b.ClosestPoint(Vector3(4.0f, 7.0f, -1.0f)), Vector3(1.0f, 3.0f, -1.0f));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4.0f, 7.0f, -1.0f)), 9.0f + 16.0f);
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(0.0f, 0.0f, 0.0f)), 0.0f);
}

// The distance has meaning only when hit is true; the misses carry a filler 0.
struct RayCase {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
};

TEST(Bounds, IntersectRayFindsTheEntryDistance)
{
    const Bounds b = UnitBoxRaisedByOne();
    // The distance is where the ray first meets the box, for example 10 - 3 = 7 from above. The
    // diagonal needs 2 units in both x and y to reach (-1, -1), so 2 times the square root of 2.
    // Of the misses, the ray passing beside is already at z = 4 when x reaches -1, and the one
    // passing over is at y = 3.54.
    const std::vector<RayCase> cases = {
        { "straight at a face", Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3::right()), true, 4.0f },
        { "from above", Ray(Vector3(0.0f, 10.0f, 0.0f), Vector3::down()), true, 7.0f },
        { "diagonal", Ray(Vector3(-3.0f, -3.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)), true, 2.0f * 1.41421356f },
        { "long direction (the ray normalises it)",
            Ray(Vector3(0.0f, 1.0f, -11.0f), Vector3(0.0f, 0.0f, 50.0f)), true, 10.0f },
        { "starting inside", Ray(Vector3(0.0f, 1.0f, 0.0f), Vector3::left()), true, 0.0f },
        { "grazing an edge", Ray(Vector3(-5.0f, 3.0f, 1.0f), Vector3::right()), true, 4.0f },
        { "parallel inside the slab", Ray(Vector3(0.5f, 2.0f, -9.0f), Vector3::forward()), true, 8.0f },
        { "parallel outside the slab", Ray(Vector3(1.5f, 2.0f, -9.0f), Vector3::forward()), false, 0.0f },
        { "pointing away", Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3::left()), false, 0.0f },
        { "passing beside", Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 1.0f)), false, 0.0f },
        { "passing over", Ray(Vector3(-5.0f, 3.5f, 0.0f), Vector3(1.0f, 0.01f, 0.0f)), false, 0.0f },
        { "box behind the origin", Ray(Vector3(0.0f, 1.0f, 2.0f), Vector3::forward()), false, 0.0f },
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No real hit can give a negative distance, so -1 shows whether a miss wrote to the
        // output.
        float distance = -1.0f;
        EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit);
        EXPECT_EQ(b.IntersectRay(c.ray), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
            // The limit is for a squared distance: 1e-8 corresponds to the tolerance of 1e-4
            // above.
            EXPECT_LE(b.SqrDistance(c.ray.GetPoint(distance)), 1e-8f); // the entry point is on the box
        } else {
            EXPECT_EQ(distance, -1.0f); // left alone
        }
    }
}

TEST(Ray, NormalisesItsDirectionAndWalksAlongIt)
{
    const Ray ray(Vector3(1.0f, 2.0f, 3.0f), Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(ray.direction, Vector3::forward());
    // 3 + 2.5 = 5.5. With the direction left at length 10, z would be 28.
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1.0f, 2.0f, 5.5f));
    // A zero vector has no length to divide by, so it stays zero and does not turn into NaN.
    EXPECT_EQ(Ray(Vector3::zero(), Vector3::zero()).direction, Vector3::zero());
}

} // namespace
} // namespace engine
