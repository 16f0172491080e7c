/*
 * Gives the math tests readable failure output and two tolerant comparisons. GoogleTest finds the
 * PrintTo overloads by argument-dependent lookup, so they have to stay in the namespace of the
 * types they print. Near and SameRotation return an AssertionResult, so a failing EXPECT_TRUE
 * shows both values and how far apart they may be or are.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// Readable failure messages for the value types.
inline void PrintTo(const Vector2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os)
{
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace test {

// Component-wise closeness with an absolute tolerance, for results that went through trigonometry.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    const Vector3 d = actual - expected;
    // The limit is inclusive and holds per axis, so the distance between the points may reach
    // about 1.7 times the tolerance.
    if (Mathf::Abs(d.x) <= tolerance && Mathf::Abs(d.y) <= tolerance && Mathf::Abs(d.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

// The same rotation, whatever the sign of the quaternion.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-3f)
{
    const float angle = Quaternion::Angle(actual, expected);
    // The limit is in degrees. A NaN angle fails this comparison and is therefore reported as a
    // failure, not accepted.
    if (angle <= degrees)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << angle
                                         << " degrees from " << ::testing::PrintToString(expected);
}

} // namespace test
} // namespace engine
