/*
 * Checks curve evaluation and key editing, then gradient blending and its key limit, against
 * values worked out by hand. Curve evaluation runs from a table of cases, while the editing test
 * changes one curve step by step, so its later indices depend on the earlier edits. Refused calls
 * are seen through their return value or a log capture, which must exist before the call.
 */
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::Gradient;
using engine::Keyframe;
using engine::Mathf;

struct CurveCase {
    // Names the row in a failure message, since all rows share one assertion.
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurve, EvaluatesAtKeysBetweenThemAndOutsideTheRange)
{
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Flat values at both keys, slope 2 leaving the first: only the h10 basis term remains.
    const AnimationCurve bump {Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 0.0f, 0.0f, 0.0f)};
    // The arguments are time, value, in tangent and out tangent. An infinite out tangent on the
    // left key alone is enough to hold its value over the whole span.
    const AnimationCurve step {Keyframe(0.0f, 1.0f, 0.0f, Mathf::Infinity), Keyframe(1.0f, 5.0f)};
    const std::vector<CurveCase> cases = {
        {"linear at the first key", line, 0.0f, 0.0f},
        {"linear between keys", line, 0.5f, 1.0f},
        {"linear at the last key", line, 2.0f, 4.0f},
        {"before the first key holds its value", line, -3.0f, 0.0f},
        {"after the last key holds its value", line, 10.0f, 4.0f},
        {"ease at the middle", ease, 0.5f, 0.5f},
        {"ease at a quarter: -2s^3 + 3s^2", ease, 0.25f, 0.15625f},
        {"Hermite tangent: 2 * (s^3 - 2s^2 + s) at 0.5", bump, 0.5f, 0.25f},
        {"an infinite tangent steps", step, 0.99f, 1.0f},
        {"a step reaches the next key at its time", step, 1.0f, 5.0f},
        {"one key is constant", AnimationCurve {Keyframe(3.0f, 7.0f)}, -1.0f, 7.0f},
        {"no keys give 0", AnimationCurve(), 1.0f, 0.0f},
        {"NaN gives the first key", line, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime)
{
    // The keys come out of order and are sorted to times 0 and 2; the second key at time 2, with
    // value 99, is dropped.
    AnimationCurve curve {Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f), Keyframe(2.0f, 99.0f)};
    ASSERT_EQ(curve.length(), 2) << "the first of two keys with one time is kept";
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 20.0f);

    // AddKey returns the new key's index, here 1 between times 0 and 2, or -1 when the time is
    // already taken. The refused key leaves the value 4 in place.
    EXPECT_EQ(curve.AddKey(1.0f, 4.0f), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 8.0f)), -1);
    // The tangent comes from the neighbours and not from the key's own value of 4: (20 - 0) / (2 -
    // 0) = 10.
    EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, 10.0f) << "the slope from (0, 0) to (2, 20)";
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 4.0f);

    // Moving the first key past the others sorts again: the times become 1, 2, 3 and the moved key
    // ends at index 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_FLOAT_EQ(curve.keys().front().time, 1.0f);
    engine::LogCapture log;
    // With three keys the last index is 2, so this logs an error and removes nothing.
    curve.RemoveKey(3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(curve.length(), 3);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately)
{
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::white());

    // Colour keys are given in reverse time order and still blend from red to blue. At 0.25 the
    // colour is a quarter of the way, but alpha, which falls to 0 by time 0.5, is already halfway
    // at 0.5.
    ASSERT_TRUE(gradient.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}}));
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.5f));
    EXPECT_EQ(gradient.Evaluate(-1.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(0.9f), Color(0.1f, 0.0f, 0.9f, 0.0f));

    gradient.SetMode(engine::GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.0f, 0.0f, 1.0f, 0.0f)) << "fixed takes the next key";
}

TEST(Gradient, RefusesMoreThanEightKeys)
{
    Gradient gradient;
    std::vector<engine::GradientColorKey> nine(9, {Color::black(), 0.5f});
    engine::LogCapture log;
    EXPECT_FALSE(gradient.SetKeys(nine, {{1.0f, 0.0f}}));
    // Eight of the same keys pass, so the refusal is about their number and not their shared time.
    EXPECT_TRUE(gradient.SetKeys({nine.begin(), nine.begin() + 8}, {{1.0f, 0.0f}}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

} // namespace
