/*
 * Pins down the scalar helpers of Mathf where they are easiest to break: ties, integer limits,
 * NaN, wraps past a full turn and empty input. The rounding and power-of-two tests walk tables of
 * inputs and expected results under SCOPED_TRACE, so a failure names its row. EXPECT_EQ demands
 * the exact value, EXPECT_FLOAT_EQ allows four float steps and EXPECT_NEAR a stated margin. The
 * SmoothDamp loops feed position and velocity from one call into the next, as a frame loop would.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Rounding is usable at compile time.
static_assert(Mathf::RoundToInt(2.5f) == 2 && Mathf::RoundToInt(-1.5f) == -2);
// A plain cast truncates towards zero and would give 0 for both; floor has to reach -1.
static_assert(Mathf::FloorToInt(-0.5f) == -1 && Mathf::CeilToInt(-0.5f) == 0);

// NaN compares unequal even to itself, so results that should be NaN are checked with std::isnan
// and not with EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One input with its float and int results. EXPECT_EQ treats 0.0f and -0.0f as equal, so the row
// for -0.5 leaves the sign of the zero open.
struct RoundCase {
    float value;
    float rounded;
    int roundedInt;
};

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour)
{
    // The neighbours of 0.5 catch rounding written as floor(x + 0.5): the float just below 0.5
    // plus 0.5 rounds up to 1.0 in float, which would give 1 instead of 0.
    const std::vector<RoundCase> cases = {
        { 0.5f, 0.0f, 0 }, { 1.5f, 2.0f, 2 }, { 2.5f, 2.0f, 2 }, { 3.5f, 4.0f, 4 }, { -0.5f, 0.0f, 0 },
        { -1.5f, -2.0f, -2 }, { -2.5f, -2.0f, -2 },
        // Either side of a half.
        { std::nextafter(0.5f, 0.0f), 0.0f, 0 }, { std::nextafter(0.5f, 1.0f), 1.0f, 1 },
        { -2.6f, -3.0f, -3 }, { 2.4f, 2.0f, 2 },
        // The largest halves a float holds, just below 2^23 where spacing is 0.5.
        { 8388606.5f, 8388606.0f, 8388606 }, { 8388607.5f, 8388608.0f, 8388608 },
        { -8388607.5f, -8388608.0f, -8388608 },
        // Whole already.
        { 16777216.0f, 16777216.0f, 16777216 },
        { 2147483520.0f, 2147483520.0f, 2147483520 }, // the largest float below 2^31
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::Round(c.value), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.roundedInt);
    }
}

// C++ leaves the cast of an out-of-range or NaN float to int undefined, so the conversions have to
// sort out these inputs before they cast.
TEST(Mathf, ToIntConversionsSaturateAndMapNaNToZero)
{
    struct Case {
        float value;
        int expected;
    };
    // INT_MAX itself is no float: the floats next to 2^31 are 2147483520 below and 2147483648
    // itself. A range check against INT_MAX converted to float really compares with 2^31, so the
    // first row must already saturate.
    const std::vector<Case> cases = {
        { 2147483648.0f, INT_MAX }, // 2^31: the first float beyond int
        { 3e9f, INT_MAX },
        { Mathf::Infinity, INT_MAX },
        { -2147483648.0f, INT_MIN }, // exactly INT_MIN still fits
        { -3e9f, INT_MIN },
        { Mathf::NegativeInfinity, INT_MIN },
        { kNaN, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // One expected value serves all three conversions, because the finite inputs are whole
        // numbers and leave nothing to round.
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.expected);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.expected);
    }
    // Round returns a float and can pass NaN on; mapping it to 0 belongs to the int conversions.
    EXPECT_TRUE(std::isnan(Mathf::Round(kNaN)));
}

TEST(Mathf, FloorAndCeilGoTowardsTheirInfinity)
{
    struct Case {
        float value;
        int floor;
        int ceil;
    };
    // The negative rows tell floor from truncation: -0.1 goes down to -1 but up to 0. The last row
    // sits where floats are 0.5 apart, so adding a small bias before rounding would not work
    // there.
    const std::vector<Case> cases = {
        { 0.0f, 0, 0 },
        { 0.1f, 0, 1 },
        { -0.1f, -1, 0 },
        { -1.0f, -1, -1 },
        { -1.5f, -2, -1 },
        { 7.999999f, 7, 8 },
        { -8388607.5f, -8388608, -8388607 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(Mathf::Floor(c.value), static_cast<float>(c.floor));
        EXPECT_EQ(Mathf::Ceil(c.value), static_cast<float>(c.ceil));
    }
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceAndAFloorOfDenormals)
{
    // Around 1 the tolerance is 1e-6: 8 float steps (9.5e-7) pass, 9 steps (1.07e-6) do not.
    float within = 1.0f;
    // Walks one representable float at a time. Above 1 the spacing is 2^-23, about 1.19e-7, so
    // eight steps make 9.5e-7.
    for (int i = 0; i < 8; ++i)
        within = std::nextafter(within, 2.0f);
    const float beyond = std::nextafter(within, 2.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, within));
    EXPECT_FALSE(Mathf::Approximately(1.0f, beyond));
    // Swapped arguments with negative signs must give the same answer as the first check.
    EXPECT_TRUE(Mathf::Approximately(-within, -1.0f));

    // The tolerance scales: 1000 and 1000.0009 are as close as 1 and 1.0000009.
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0009f));
    EXPECT_FALSE(Mathf::Approximately(1000.0f, 1000.002f));

    // Near zero only a few denormals pass: 7 smallest steps do, 8 do not.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 7.0f * Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 8.0f * Mathf::Epsilon));
    // There is no fixed absolute slack: relative to 1e-7 the tolerance is about 1e-13, so even
    // this small gap to zero is too wide.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(kNaN, kNaN));
}

TEST(Mathf, AnglesWrapTheShortWayRound)
{
    // The raw difference is 340, and 340 - 360 = -20 is the shorter way.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // Both half turns come back as +180, so the result lies in (-180, 180].
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720.0f, -30.0f), -30.0f);

    // The result is not wrapped back into one turn: 350 + 0.5 * 20 = 360, and below 350 + 20 =
    // 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f); // t is clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step larger than the 20 degrees left returns the target as it was passed, 10 and not the
    // equivalent 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, RepeatAndPingPongFold)
{
    // Repeat yields a value in [0, length) for negative input too: -1 + 3 = 2. A bare fmod would
    // return -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // Three whole lengths fold to 0, not to 2.5, since the upper end is excluded.
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    // The wave has a period of twice the length: -1 repeats to 3 in a period of 4, and 3 folds
    // back to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(Mathf, InterpolationClampsExceptTheUnclampedForms)
{
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f); // no range: 0, not NaN
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 5.0f), -1.0f);
}

TEST(Mathf, SignOfZeroIsPositive)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // A test of the sign bit would return -1 here, so the sign has to come from a comparison with
    // zero.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(Mathf, MinAndMaxOfSeveral)
{
    EXPECT_EQ(Mathf::Max({ 3.0f, -1.0f, 7.5f, 2.0f }), 7.5f);
    EXPECT_EQ(Mathf::Min({ 3, -1, 7, 2 }), -1);
    // An empty list gives 0 instead of reading a first element. The type is spelled out because
    // empty braces leave nothing to deduce it from.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float> {}), 0.0f);
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot)
{
    float position = 0.0f;
    float velocity = 0.0f;
    float previous = position;
    // Velocity is passed by reference and has to survive between calls, or the motion would
    // restart from rest in each frame. The 120 frames make 2 seconds, more than six smoothing
    // times of 0.3. ASSERT stops at the first frame that overshoots or moves backwards.
    for (int frame = 0; frame < 120; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(position, 10.0f);
        ASSERT_GE(position, previous);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);

    // A big step lands exactly on the target and stops there.
    velocity = 5.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.1f, Mathf::Infinity, 10.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampHonoursMaxSpeedAndIgnoresEmptySteps)
{
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        position = Mathf::SmoothDamp(position, 100.0f, velocity, 0.3f, 1.0f, 1.0f / 60.0f);
    // The lower bound keeps a motion that barely starts from passing the speed limit check.
    EXPECT_GT(position, 0.5f);
    EXPECT_LE(position, 1.0f); // one second at a speed of at most 1

    // With a time step of 0 the position and the velocity must come back unchanged; dividing a
    // distance by that step would turn the velocity into NaN or infinity.
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, PowersOfTwo)
{
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // Zero and negative values are no powers of two and give 0 for both neighbours. For 5 the next
    // power is 8 but the closest is 4, at a distance of 1 against 3.
    const std::vector<Case> cases = {
        { INT_MIN, false, 0, 0 },
        { -4, false, 0, 0 },
        { 0, false, 0, 0 },
        { 1, true, 1, 1 },
        { 2, true, 2, 2 },
        { 3, false, 4, 4 }, // a tie goes up
        { 5, false, 8, 4 },
        { 6, false, 8, 8 }, // a tie goes up
        { 1025, false, 2048, 1024 },
        { 1 << 30, true, 1 << 30, 1 << 30 },
        { (1 << 30) + 1, false, 1 << 30, 1 << 30 }, // 2^31 is no int: saturates
        { INT_MAX, false, 1 << 30, 1 << 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange)
{
    // Starting at the wrong ends of the range lets the first sample replace both extremes.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // x runs from -17 to about 17.4 and so crosses zero, where a cell index taken by
            // truncation instead of floor would break the continuity check.
            const float x = i * 0.173f - 17.0f;
            const float y = j * 0.219f + 3.0f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // Continuous: a step of 0.001 moves the value by little.
            ASSERT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), n, 0.01f);
            low = Mathf::Min(low, n);
            high = Mathf::Max(high, n);
        }
    }
    // Noise that stayed close to 0.5 would pass the checks in the loop; these two bounds demand a
    // real spread.
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
    // Gradient noise vanishes at whole coordinates, and the middle of the output range stands for
    // zero. NaN and infinity fall back to the same value.
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(kNaN, 1.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1.5f, Mathf::Infinity), 0.5f);
    // These coordinates lie beyond the range of int, so the cell index cannot come from a plain
    // cast.
    const float far = Mathf::PerlinNoise(3e9f + 0.5f, -3e9f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
}

TEST(Mathf, GammaCurveOfTheSrgbStandard)
{
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.5f), 0.7353569f, 1e-5f);
    // Below about 0.0031 the curve is a straight line of slope 12.92: 0.002 * 12.92 = 0.02584.
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.002f), 0.02584f, 1e-5f) << "the linear toe";
    EXPECT_FLOAT_EQ(Mathf::LinearToGammaSpace(1.0f), 1.0f);
    EXPECT_EQ(Mathf::LinearToGammaSpace(-1.0f), 0.0f);
    // NaN ends up at 0 like negative input, so it cannot spread into a colour.
    EXPECT_EQ(Mathf::LinearToGammaSpace(kNaN), 0.0f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(Mathf::LinearToGammaSpace(0.3f)), 0.3f, 1e-5f);
}

} // namespace
} // namespace engine
