/*
 * Fixes the conventions of Quaternion: degrees, left-handed turns, and roll, then pitch, then yaw.
 * Rotations are compared through SameRotation, which accepts q and -q alike, or by turning known
 * vectors and comparing with Near. Exact comparison with identity marks the fallbacks for input
 * that defines no rotation, such as a zero axis or a zero direction. Conversions to Euler angles
 * are checked both against listed angles and by rebuilding the rotation, because several angle
 * triples describe the same turn.
 */
#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// euler, in degrees, is applied to input and must give expected. Quarter and half turns land on an
// axis, so a wrong sign or order shows up as a different axis.
struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerTurnsTheLeftHandedWay)
{
    const std::vector<TurnCase> cases = {
        // Yaw around y: forward turns to the right.
        { { 0.0f, 90.0f, 0.0f }, Vector3::forward(), Vector3::right() },
        { { 0.0f, 90.0f, 0.0f }, Vector3::right(), Vector3::back() },
        { { 0.0f, -90.0f, 0.0f }, Vector3::forward(), Vector3::left() },
        // Pitch around x: up tips forward, forward tips down.
        { { 90.0f, 0.0f, 0.0f }, Vector3::up(), Vector3::forward() },
        { { 90.0f, 0.0f, 0.0f }, Vector3::forward(), Vector3::down() },
        // Roll around z: right rolls up.
        { { 0.0f, 0.0f, 90.0f }, Vector3::right(), Vector3::up() },
        { { 0.0f, 0.0f, 90.0f }, Vector3::up(), Vector3::left() },
        // Order: roll first, then pitch, then yaw. Up pitches to forward, then yaws to right.
        { { 90.0f, 90.0f, 0.0f }, Vector3::up(), Vector3::right() },
        // Right rolls to up, pitch tips up to forward, yaw turns forward to right.
        { { 90.0f, 90.0f, 90.0f }, Vector3::right(), Vector3::right() },
        // Forward is untouched by roll; pitch tips it down; yaw leaves down alone.
        { { 90.0f, 90.0f, 90.0f }, Vector3::forward(), Vector3::down() },
        { { 0.0f, 180.0f, 0.0f }, Vector3::forward(), Vector3::back() },
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.euler) + " applied to " + testing::PrintToString(c.input));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(Quaternion, EulerComposesYawPitchRollAndMatchesAngleAxis)
{
    // Three different angles, none a multiple of 90, so a swapped axis or order cannot give the
    // same rotation by chance.
    const float x = 25.0f, y = -70.0f, z = 130.0f;
    // The rightmost factor acts first: roll around z, then pitch around x, then yaw around y.
    const Quaternion composed = Quaternion::AngleAxis(y, Vector3::up())
        * Quaternion::AngleAxis(x, Vector3::right()) * Quaternion::AngleAxis(z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(x, y, z), composed));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right()));
    // An axis of length 5 must give the same turn as a unit axis; used as it is, it would distort
    // the quaternion.
    EXPECT_TRUE(
        Near(Quaternion::AngleAxis(90.0f, Vector3(0.0f, 5.0f, 0.0f)) * Vector3::forward(), Vector3::right()));
    // A zero axis has no direction to normalize, so the result is the identity and not NaN.
    EXPECT_EQ(Quaternion::AngleAxis(40.0f, Vector3::zero()), Quaternion::identity());
}

// Euler angles in degrees and the triple that eulerAngles should return for the same rotation,
// which may differ in all three components.
struct EulerCase {
    Vector3 input;
    Vector3 expected; // each in [0, 360)
};

// Angles compare modulo a full turn: 359.9999 and 0 are the same.
::testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected)
{
    const float tolerance = 2e-3f;
    for (int i = 0; i < 3; ++i) {
        // The range is checked first, because DeltaAngle would accept 370 for an expected 10.
        if (actual[i] < 0.0f || actual[i] >= 360.0f)
            return ::testing::AssertionFailure() << testing::PrintToString(actual) << " is outside [0, 360)";
        // For 359.9999 against 0 a plain difference would be almost 360, while DeltaAngle gives
        // about 0.0001.
        if (Mathf::Abs(Mathf::DeltaAngle(actual[i], expected[i])) > tolerance)
            return ::testing::AssertionFailure()
                << testing::PrintToString(actual) << " differs from " << testing::PrintToString(expected);
    }
    return ::testing::AssertionSuccess();
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360)
{
    // In the gimbal lock rows yaw and roll turn around the same line, so the roll is returned as
    // 0. At pitch 90 the yaw becomes 30 - 40 = -10, which is 350; at pitch -90 it becomes 30 + 40
    // = 70.
    const std::vector<EulerCase> cases = {
        { { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 0.0f } },
        { { 10.0f, 20.0f, 30.0f }, { 10.0f, 20.0f, 30.0f } },
        { { -10.0f, -20.0f, -30.0f }, { 350.0f, 340.0f, 330.0f } },
        { { 45.0f, 370.0f, 720.0f }, { 45.0f, 10.0f, 0.0f } },
        { { 0.0f, -180.0f, 0.0f }, { 0.0f, 180.0f, 0.0f } },
        { { 89.0f, 10.0f, 20.0f }, { 89.0f, 10.0f, 20.0f } },
        { { 300.0f, 200.0f, 100.0f }, { 300.0f, 200.0f, 100.0f } },
        // A pitch past the pole comes back as the equivalent pitch below 90 with yaw and roll
        // turned half round.
        { { 100.0f, 0.0f, 0.0f }, { 80.0f, 180.0f, 180.0f } },
        { { 180.0f, 0.0f, 0.0f }, { 0.0f, 180.0f, 180.0f } },
        // Gimbal lock: the roll folds into the yaw (yaw - roll looking down, yaw + roll up).
        { { 90.0f, 30.0f, 0.0f }, { 90.0f, 30.0f, 0.0f } },
        { { 90.0f, 30.0f, 40.0f }, { 90.0f, 350.0f, 0.0f } },
        { { -90.0f, 30.0f, 40.0f }, { 270.0f, 70.0f, 0.0f } },
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        const Quaternion q = Quaternion::Euler(c.input);
        EXPECT_TRUE(SameAngles(q.eulerAngles(), c.expected));
        // Rebuilding proves that the returned angles describe the same rotation even where they
        // differ from the input.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q));
    }
}

TEST(Quaternion, EulerAnglesRebuildTheSameRotationAcrossASweep)
{
    // The steps 37, 41 and 43 share no factor with a full turn, so the sweep gives many unrelated
    // combinations, 3900 in all. Pitch reaches 449, which is 89 degrees and close to the pole.
    for (float x = -180.0f; x <= 540.0f; x += 37.0f) {
        for (float y = -200.0f; y <= 400.0f; y += 41.0f) {
            for (float z = -90.0f; z <= 450.0f; z += 43.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 angles = q.eulerAngles();
                SCOPED_TRACE(testing::PrintToString(Vector3(x, y, z)));
                for (int i = 0; i < 3; ++i) {
                    // ASSERT ends the test at the first bad combination instead of repeating the
                    // failure thousands of times.
                    ASSERT_GE(angles[i], 0.0f);
                    ASSERT_LT(angles[i], 360.0f);
                }
                // Pitch is limited to -90 to 90, and after wrapping into [0, 360) its negative
                // half appears as 270 to 360.
                ASSERT_TRUE(angles.x <= 90.0f || angles.x >= 270.0f);
                ASSERT_TRUE(SameRotation(Quaternion::Euler(angles), q, 5e-3f));
            }
        }
    }
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection)
{
    const std::vector<Vector3> directions = {
        Vector3::forward(),
        Vector3::right(),
        Vector3::back(),
        Vector3(1.0f, 2.0f, 3.0f),
        Vector3(-4.0f, -0.5f, 0.1f),
    };
    // None of these directions is vertical, so the default up settles the roll and the checks on
    // up and right below hold.
    for (const Vector3& direction : directions) {
        SCOPED_TRACE(testing::PrintToString(direction));
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized()));
        // Up stays as upright as it can: in the vertical plane through the direction, above it.
        const Vector3 up = q * Vector3::up();
        // A zero dot product means a right angle. Facing the direction alone would still allow a
        // roll around it; an upright up and a level right rule that out.
        EXPECT_NEAR(Vector3::Dot(up, direction.normalized()), 0.0f, 1e-5f);
        EXPECT_GT(up.y, 0.0f);
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
    }
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    // A custom up rolls the rotation.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    // Forward already faces the right way, so the custom up leaves a pure roll of -90 degrees that
    // brings up onto right.
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));
}

TEST(Quaternion, LookRotationSurvivesDegenerateInput)
{
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Looking along up leaves the right axis undefined, as the cross product of parallel vectors
    // is zero. The roll is then free, so the checks ask for unit length and the facing direction
    // alone.
    for (const Vector3& direction : { Vector3::up(), Vector3::down(), Vector3(0.0f, 3.0f, 0.0f) }) {
        SCOPED_TRACE(testing::PrintToString(direction));
        const Quaternion q = Quaternion::LookRotation(direction, Vector3::up());
        // The dot product of a quaternion with itself is its squared length; a NaN would fail here
        // as well.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized()));
    }
    // A zero up behaves as one parallel to the direction.
    EXPECT_TRUE(Near(
        Quaternion::LookRotation(Vector3::right(), Vector3::zero()) * Vector3::forward(), Vector3::right()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother)
{
    // Lengths differ on purpose, since directions alone matter. Opposite vectors have a zero cross
    // product just like equal ones, yet need a half turn around some perpendicular axis instead of
    // no turn.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        { Vector3::forward(), Vector3::right() },
        { Vector3(1.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, -2.0f) },
        { Vector3::up(), Vector3::up() },
        { Vector3::right(), Vector3::left() }, // opposite: any half turn will do
        { Vector3::up(), Vector3::down() },
        { Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, -2.0f, -3.0f) },
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(testing::PrintToString(from) + " to " + testing::PrintToString(to));
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized()));
        // The turn must be the smallest one. An extra twist around the target direction would
        // still pass the check above but make this angle larger.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(from, to), 1e-2f);
    }
    // A zero vector has no direction to turn from, so the identity comes back.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, InverseUndoesTheRotation)
{
    const Quaternion q = Quaternion::Euler(30.0f, -45.0f, 170.0f);
    const Vector3 v { 1.0f, -2.0f, 0.5f };
    // The brackets make both steps act on the vector; without them the two quaternions would be
    // multiplied first, which the next check covers.
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    // Composition applies the right-hand factor first.
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up())));
    // Pitch brings up to forward and yaw brings forward to right. In the other order yaw would
    // leave up alone and the result would be forward.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), Vector3::right()));
}

// The case of 0.01 degrees rules out a plain arccosine of the dot product: the cosine of the half
// angle is about 1 - 4e-9, which a float rounds to 1, so the angle would come out as 0.
TEST(Quaternion, AngleMeasuresTheTurnBetweenRotations)
{
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.0f, 30.0f, 0.0f)), 30.0f, 1e-3f);
    // Crossing zero counts as 20 degrees, not as the 340 between the raw yaw values.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::Euler(0.0f, 350.0f, 0.0f), Quaternion::Euler(0.0f, 10.0f, 0.0f)), 20.0f,
        1e-3f);
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 180.0f, 1e-3f);
    // Small angles keep their precision.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.01f, Vector3::up())), 0.01f, 1e-4f);
    // q and -q are one rotation: Angle says so although == (by the signed dot) does not.
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // Flipping the four signs keeps the rotation, because a quaternion enters twice when it turns
    // a vector.
    const Quaternion negated { -q.x, -q.y, -q.z, -q.w };
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, 1e-3f);
    EXPECT_NE(q, negated);
    EXPECT_EQ(q, Quaternion::Euler(10.0f, 20.0f, 30.0f));
}

TEST(Quaternion, InterpolationClampsAndTakesTheShortWay)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    // The unclamped form goes on past the end: twice the 90 degree turn is 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    // At the midpoint a normalized linear blend meets the spherical one by symmetry, so both forms
    // expect 45 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 5.0f), b));

    // 10 to 350 degrees of yaw goes backwards through 0, not forwards through 180.
    const Quaternion from = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    // The half angles are 5 and 175 degrees, so the dot product is cos(170), about -0.98. A
    // negative dot means that one end has to be negated, or the blend would take the long way.
    const Quaternion to = Quaternion::Euler(0.0f, 350.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::identity()));
    // Slerp keeps a constant angular speed.
    const Quaternion wide = Quaternion::Euler(0.0f, 160.0f, 0.0f);
    // A quarter of 160 degrees is 40. A normalized linear blend would reach only about 34.5 here,
    // so this check tells the two apart.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, wide, 0.25f)), 40.0f, 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsWithoutPassingTheTarget)
{
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(from, to, 10.0f), Quaternion::Euler(0.0f, 10.0f, 0.0f)));
    // A step beyond the remaining 90 degrees stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500.0f), to));
    // With no angle left between the rotations the step must not be divided by that zero angle.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5.0f), to));
    // A negative step turns away from the target, here to -10 degrees.
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(from, to, -10.0f), Quaternion::Euler(0.0f, -10.0f, 0.0f)));
}

TEST(Quaternion, ToAngleAxisInvertsAngleAxis)
{
    float angle = 0.0f;
    Vector3 axis;
    // The axis comes back with unit length and its sign kept: (0, 0, -3) returns as back with a
    // positive angle.
    Quaternion::AngleAxis(70.0f, Vector3(0.0f, 0.0f, -3.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::back()));
    // The identity has no axis of its own, so right stands in for it. Reusing the variables shows
    // that both outputs are written, since angle and axis still hold the previous result.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
}

TEST(Quaternion, NormalizedGivesUnitLengthOrIdentity)
{
    // Dividing by the length, the square root of 8, leaves about 0.707 in y and w, the sine and
    // cosine of 45 degrees, which is a yaw of 90.
    const Quaternion q = Quaternion(0.0f, 2.0f, 0.0f, 2.0f).normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    // Zero length cannot be divided out, so the identity replaces it and the result can still be
    // used as a rotation.
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

} // namespace
} // namespace engine
