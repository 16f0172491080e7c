/*
 * Checks the float and integer vector types against results worked out by hand: comparison,
 * normalising, angles, interpolation, projection and conversions. The tests share no state and can
 * run in any order. Float vectors are compared with their own operator==, which tolerates small
 * differences, so the first test, which fixes that tolerance, underlies the vector comparisons in
 * the others. Scalar results use the GoogleTest float macros where rounding can occur.
 */
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

// The arithmetic is usable at compile time.
static_assert(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
// Both halves go to the even neighbour, 2.5 to 2 and -2.5 to -2; rounding away from zero would
// give 3 and -3.
static_assert(Vector2Int::RoundToInt(Vector2(2.5f, -2.5f)) == Vector2Int(2, -2));

TEST(Vector, EqualityIsApproximateBySquaredDistance)
{
    // Squared distance 8.1e-11 is below 1e-10; 1.21e-10 is not.
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.000009f, 2.0f, 3.0f));
    EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.000011f, 2.0f, 3.0f));
    // The two- and four-component types use the same threshold: 9e-6 squared is 8.1e-11, while
    // 1.1e-5 squared is 1.21e-10.
    EXPECT_EQ(Vector2(0.0f, 0.0f), Vector2(0.0f, 9e-6f));
    EXPECT_NE(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.1e-5f));
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 0.0f, 0.0f, 9e-6f));
    EXPECT_NE(Vector4(0.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 0.0f, 0.0f, 1.1e-5f));
}

TEST(Vector, NormalizedGivesUnitLengthOrZeroForTinyVectors)
{
    EXPECT_EQ(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(Vector2(0.0f, -2.0f).normalized(), Vector2::down());
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 5.0f).normalized(), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    // The cutoff lies between these two lengths: 9e-6 gives zero, while 2e-5 is still scaled up to
    // a full unit.
    EXPECT_EQ(Vector3(9e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(2e-5f, 0.0f, 0.0f).normalized(), Vector3::right());
    Vector3 v { 0.0f, 0.0f, -7.0f };
    v.Normalize();
    EXPECT_EQ(v, Vector3::back());
}

TEST(Vector, CrossFollowsTheLeftHandedAxes)
{
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // Swapping the operands flips the sign of the result, so argument order matters to callers
    // that build a normal.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector, AngleInDegrees)
{
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const std::vector<Case> cases = {
        { Vector3::right(), Vector3::up(), 90.0f }, { Vector3::right(), Vector3::left(), 180.0f },
        { Vector3(2.0f, 0.0f, 0.0f), Vector3(5.0f, 5.0f, 0.0f), 45.0f }, // lengths do not matter
        { Vector3::forward(), Vector3::forward() * 3.0f, 0.0f },
        { Vector3::zero(), Vector3::up(), 0.0f }, // no direction: 0, not NaN
    };
    for (const Case& c : cases) {
        // Names the target vector in a failure message, since the cases share one assertion.
        SCOPED_TRACE(testing::PrintToString(c.to));
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f);
    }
    EXPECT_NEAR(Vector2::Angle(Vector2(2.0f, 0.0f), Vector2(-5.0f, 5.0f)), 135.0f, 1e-3f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
    // The third argument is the axis that decides the sign: seen about up, forward to right is
    // positive and forward to left negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-3f);
    // In two dimensions there is no axis argument, and counter-clockwise, from right to up, counts
    // as positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
}

TEST(Vector, MoveTowardsStopsOnTheTarget)
{
    const Vector3 start { 0.0f, 0.0f, 0.0f };
    const Vector3 target { 3.0f, 4.0f, 0.0f };
    // The distance is 5, so a step of 1 covers a fifth of the way: 3/5 and 4/5.
    EXPECT_EQ(Vector3::MoveTowards(start, target, 1.0f), Vector3(0.6f, 0.8f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(start, target, 5.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(start, target, 100.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(start, target, -1.0f), Vector3(-0.6f, -0.8f, 0.0f)); // moves away
    // Start and target coincide, so there is no direction to divide out; the result must be the
    // target and not NaN.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1.0f), target);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0.0f, 10.0f), 2.0f), Vector2(0.0f, 2.0f));
}

TEST(Vector, LerpClampsTButLerpUnclampedExtrapolates)
{
    const Vector3 a { 1.0f, 0.0f, 0.0f };
    const Vector3 b { 3.0f, 2.0f, 0.0f };
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // With t = 2 the x is 1 + (3 - 1) * 2 = 5 and the y is 0 + 2 * 2 = 4, beyond b.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), 7.0f), Vector2::one());
}

TEST(Vector, ClampMagnitudeShortensOnlyLongVectors)
{
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 10.0f, 0.0f), 2.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 1.0f, 0.0f), 2.0f), Vector3(0.0f, 1.0f, 0.0f));
    // The length 5 is cut to 1 with the direction kept, giving 3/5 and 4/5.
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3.0f, 4.0f), 1.0f), Vector2(0.6f, 0.8f));
}

TEST(Vector, ProjectionsSplitAVectorAlongAndAcrossANormal)
{
    const Vector3 v { 2.0f, 3.0f, 4.0f };
    const Vector3 normal { 0.0f, 5.0f, 0.0f }; // need not be unit length
    // Dividing by the normal's squared length makes its scale irrelevant: the dot product 15 over
    // 25 is 0.6, and 0.6 * 5 = 3.
    EXPECT_EQ(Vector3::Project(v, normal), Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, normal), Vector3(2.0f, 0.0f, 4.0f));
    // A zero normal has no direction, so the projection is zero and the plane part is the whole
    // vector; the two parts still add up to v.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(Vector, ComponentWiseHelpers)
{
    const Vector3 a { 1.0f, -2.0f, 3.0f };
    const Vector3 b { -4.0f, 5.0f, 0.5f };
    EXPECT_EQ(Vector3::Min(a, b), Vector3(-4.0f, -2.0f, 0.5f));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(1.0f, 5.0f, 3.0f));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(-4.0f, -10.0f, 1.5f));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), -4.0f - 10.0f + 1.5f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), Vector3(2.0f, 3.0f, 6.0f)), 7.0f);
    // Unary minus and the scalar operators combine to -0.5a, and adding a leaves 0.5a.
    EXPECT_EQ(-a * 2.0f / 4.0f + a, a * 0.5f);
    Vector3 indexed = a;
    indexed[2] = 9.0f;
    // Writing index 2 replaces z in the copy, so the sum is 1 - 2 + 9 = 8, exact in float.
    EXPECT_EQ(indexed[0] + indexed[1] + indexed[2], 8.0f);
}

TEST(Vector, ConversionsBetweenDimensions)
{
    // Widening from two components without a z fills in zero.
    const Vector3 v { Vector2(1.0f, 2.0f) };
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f), 5.0f).z, 5.0f);
    EXPECT_EQ(static_cast<Vector2>(Vector3(7.0f, 8.0f, 9.0f)), Vector2(7.0f, 8.0f));
    // Narrowing drops the trailing component, here w = 4, without dividing by it.
    EXPECT_EQ(static_cast<Vector3>(Vector4(Vector3(1.0f, 2.0f, 3.0f), 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(static_cast<Vector2>(Vector2Int(-3, 4)), Vector2(-3.0f, 4.0f));
    EXPECT_EQ(static_cast<Vector3>(Vector3Int(1, 2, 3)), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector, IntVectorsRoundFloorAndCeilComponentWise)
{
    const Vector2 v { -0.5f, 2.5f };
    EXPECT_EQ(Vector2Int::RoundToInt(v), Vector2Int(0, 2)); // halves to even
    EXPECT_EQ(Vector2Int::FloorToInt(v), Vector2Int(-1, 2));
    EXPECT_EQ(Vector2Int::CeilToInt(v), Vector2Int(0, 3));
    // 1e20 does not fit an int, and a plain cast of it would be undefined behaviour in C++; the
    // conversion has to saturate at INT_MAX.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(1.5f, -1.5f, 1e20f)), Vector3Int(2, -2, INT_MAX));
    // Floor goes towards negative infinity, so -0.1 becomes -1 where truncation would give 0.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, 0.0f)), Vector3Int(-1, 0, 0));

    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, -4), Vector2Int(4, -2));
    EXPECT_EQ(Vector2Int(1, 2) - Vector2Int(3, -4), Vector2Int(-2, 6));
    EXPECT_EQ(Vector2Int(1, 2) * 3, Vector2Int(3, 6));
    // Multiplying two integer vectors works per component, 1 * -2 and 2 * 5; it is not a dot
    // product.
    EXPECT_EQ(Vector2Int(1, 2) * Vector2Int(-2, 5), Vector2Int(-2, 10));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(2, 1));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2 - Vector3Int::one(), Vector3Int(1, 3, 5));
}

} // namespace
} // namespace engine
