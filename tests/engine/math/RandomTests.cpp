#include "engine/math/Random.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr int kDraws = 20000;

TEST(Random, IntRangeExcludesMaxAndReachesEveryOtherValue)
{
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int> { -2, -1, 0, 1, 2 }));

    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Random::Range(4, 5), 4);
    EXPECT_EQ(Random::Range(5, 5), 5); // empty range: min
    EXPECT_EQ(Random::Range(9, 3), 9);
    // The full int span neither overflows nor leaves it.
    for (int i = 0; i < 100; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeStaysWithinBothEnds)
{
    Random::InitState(11);
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const float reversed = Random::Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, FloatRangeIncludesBothEnds)
{
    // States whose next output has every bit set, or none: the generator's largest and smallest
    // draws. With s0 = 0 the next output is s3 ^ (s3 >> 19).
    const Random::State largest { 0, 1, 2, 0xFFFFFFFFu ^ (0xFFFFFFFFu >> 19) };
    const Random::State smallest { 0, 1, 2, 0 };

    Random::SetState(largest);
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState(largest);
    EXPECT_EQ(Random::Range(-1.5f, 2.5f), 2.5f);
    Random::SetState(largest);
    EXPECT_EQ(Random::Range(10, 20), 19) << "the largest draw still excludes max";

    Random::SetState(smallest);
    EXPECT_EQ(Random::value(), 0.0f);
    Random::SetState(smallest);
    EXPECT_EQ(Random::Range(-1.5f, 2.5f), -1.5f);
    Random::SetState(smallest);
    EXPECT_EQ(Random::Range(10, 20), 10);
}

std::vector<float> Draw(int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Random::Range(0.0f, 100.0f));
    return values;
}

TEST(Random, ASeedOrASavedStateReplaysTheSequence)
{
    Random::InitState(42);
    const std::vector<float> first = Draw(50);
    Random::InitState(42);
    EXPECT_EQ(Draw(50), first);
    Random::InitState(43);
    EXPECT_NE(Draw(50), first);

    Random::InitState(42);
    Draw(10);
    const Random::State saved = Random::state();
    const std::vector<float> tail = Draw(40);
    Random::SetState(saved);
    EXPECT_EQ(Draw(40), std::vector<float>(first.begin() + 10, first.end()));
    EXPECT_EQ(tail, std::vector<float>(first.begin() + 10, first.end()));

    // An all-zero state would be stuck at zero; it is replaced by a working one.
    Random::SetState(Random::State {});
    const Random::State replaced = Random::state();
    Random::InitState(0);
    EXPECT_EQ(replaced, Random::state());
    EXPECT_NE(replaced, Random::State {});
}

TEST(Random, SequenceIsTheSameOnEveryPlatform)
{
    // Pinned values: a change here changes every seeded sequence (replays, tests of game code).
    Random::InitState(12345);
    const std::vector<int> expected = { 451, 500, 170, 438, 162 };
    std::vector<int> drawn;
    for (size_t i = 0; i < expected.size(); ++i)
        drawn.push_back(Random::Range(0, 1000));
    EXPECT_EQ(drawn, expected);
}

TEST(Random, GeometricDrawsAreUniformInTheirShape)
{
    Random::InitState(3);
    int circleInner = 0;
    int sphereCap = 0;
    int ballInner = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 inCircle = Random::insideUnitCircle();
        ASSERT_LE(inCircle.magnitude(), 1.0f + 1e-6f);
        circleInner += inCircle.magnitude() < 0.5f;

        const Vector3 onSphere = Random::onUnitSphere();
        ASSERT_NEAR(onSphere.magnitude(), 1.0f, 1e-5f);
        sphereCap += onSphere.y > 0.5f;

        const Vector3 inBall = Random::insideUnitSphere();
        ASSERT_LE(inBall.magnitude(), 1.0f + 1e-6f);
        ballInner += inBall.magnitude() < 0.5f;

        const Quaternion rotation = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f);
    }
    // Uniform by area or volume: a quarter of the disk lies within radius 0.5, a quarter of the
    // sphere's surface above y = 0.5, an eighth of the ball within radius 0.5.
    EXPECT_NEAR(circleInner / double(kDraws), 0.25, 0.02);
    EXPECT_NEAR(sphereCap / double(kDraws), 0.25, 0.02);
    EXPECT_NEAR(ballInner / double(kDraws), 0.125, 0.02);
}

} // namespace
} // namespace engine
