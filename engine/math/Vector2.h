/*
 * Provides two-component float arithmetic as a small value type. Operators and static functions
 * take their operands by value and return a new vector, so an object changes only through its
 * public fields, the mutable index, the compound assignments, Set and Normalize. Length work rests
 * on sqrMagnitude, which magnitude, Distance and the approximate == all build on, and Lerp is
 * LerpUnclamped with a limited t.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cassert>

namespace engine {

// A 2D vector or point. == is approximate: two vectors are equal when their squared distance is
// below 1e-10.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    // Not explicit, which is what lets the functions below return a plain braced pair.
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) { }

    static constexpr Vector2 zero() { return { 0.0f, 0.0f }; }
    static constexpr Vector2 one() { return { 1.0f, 1.0f }; }
    static constexpr Vector2 up() { return { 0.0f, 1.0f }; }
    static constexpr Vector2 down() { return { 0.0f, -1.0f }; }
    static constexpr Vector2 left() { return { -1.0f, 0.0f }; }
    static constexpr Vector2 right() { return { 1.0f, 0.0f }; }
    static constexpr Vector2 positiveInfinity() { return { Mathf::Infinity, Mathf::Infinity }; }
    static constexpr Vector2 negativeInfinity()
    {
        return { Mathf::NegativeInfinity, Mathf::NegativeInfinity };
    }

    // Returns a reference, so v[1] = 2 writes y. The range is checked by assert alone; with NDEBUG
    // defined, an index other than 0 selects y.
    constexpr float& operator[](int index)
    {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }
    constexpr float operator[](int index) const
    {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }

    // Needs no square root, so it is the cheaper choice for comparing lengths: (3, 4) gives 25, to
    // be compared with a squared limit, while magnitude gives 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction, or zero for a vector shorter than 1e-5.
    Vector2 normalized() const;
    // A vector too short to normalise becomes zero here; its old value is not kept.
    void Normalize() { *this = normalized(); }
    constexpr void Set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return { a.x + b.x, a.y + b.y }; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return { a.x - b.x, a.y - b.y }; }
    friend constexpr Vector2 operator-(Vector2 a) { return { -a.x, -a.y }; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return { a.x * d, a.y * d }; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return { a.x * d, a.y * d }; }
    // Zero d is not caught: with IEEE floats the components turn infinite or NaN, so callers check
    // first where that can occur.
    friend constexpr Vector2 operator/(Vector2 a, float d) { return { a.x / d, a.y / d }; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    // The tolerance is an absolute distance of about 1e-5, whatever the size of the vectors. It is
    // not transitive: of x = 0, 0.8e-5 and 1.6e-5, each neighbouring pair is equal but the outer
    // two are not, so == does not suit hash keys or sorting.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0 to 1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0), where Lerp
    // stops at (10, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Moves current towards target by at most maxDistanceDelta, without passing it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return { a.x * b.x, a.y * b.y }; }
    // The unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle, positive when to lies counter-clockwise of from (x right, y up).
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Takes away twice the part of direction along normal, which must have unit length for the
    // result to keep its length. For (1, -1) and normal (0, 1) the dot is -1, so (0, 2) is added
    // and the result is (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    // The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return { -direction.y, direction.x }; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b)
    {
        return { Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y) };
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b)
    {
        return { Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y) };
    }
};

} // namespace engine
