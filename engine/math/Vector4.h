/*
 * Provides four-component float arithmetic in which w is an ordinary component: it counts in
 * lengths, dot products, equality and interpolation. Conversions to and from Vector3 are explicit,
 * since one drops w and the other has to choose it. As in the smaller vectors, operands are passed
 * by value, and Lerp, Distance and == build on the basic operators.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A 4D vector: homogeneous points, matrix columns and rows. == is approximate: two vectors are
// equal when their squared distance is below 1e-10.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // w defaults to 0, which in homogeneous coordinates marks a direction, unaffected by a
    // matrix's translation. Pass 1 for a point.
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }
    // The same default applies here: a position converted without an explicit w of 1 is treated as
    // a direction by a 4x4 transform.
    constexpr explicit Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) { }
    // Drops w (no perspective divide).
    constexpr explicit operator Vector3() const { return { x, y, z }; }

    static constexpr Vector4 zero() { return { 0.0f, 0.0f, 0.0f, 0.0f }; }
    // w is 1 as well, so this is not the same as Vector4(Vector3::one()), whose w is 0.
    static constexpr Vector4 one() { return { 1.0f, 1.0f, 1.0f, 1.0f }; }

    // With NDEBUG defined the assert is gone, and an index other than 0, 1 or 2 selects w.
    constexpr float& operator[](int index)
    {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const
    {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    // Includes w, so the homogeneous point (3, 4, 0, 1) gives 26, not 25. Convert to Vector3 first
    // for a spatial length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction, or zero for a vector shorter than 1e-5.
    Vector4 normalized() const;
    // Scales w together with x, y and z; it is not the division by w that turns a homogeneous
    // point into a position.
    void Normalize() { *this = normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b)
    {
        return { a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w };
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b)
    {
        return { a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w };
    }
    friend constexpr Vector4 operator-(Vector4 a) { return { -a.x, -a.y, -a.z, -a.w }; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return { a.x * d, a.y * d, a.z * d, a.w * d }; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return { a.x * d, a.y * d, a.z * d, a.w * d }; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return { a.x / d, a.y / d, a.z / d, a.w / d }; }
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    // A difference in w alone is enough to make vectors unequal: a point and a direction with the
    // same x, y and z do not match.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    // With a plane stored as normal and offset in w, the dot with a point whose w is 1 gives
    // normal dot point plus the offset.
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // The distance is measured over all four components, so a difference in w uses up part of
    // maxDistanceDelta.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b)
    {
        return { a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w };
    }
    static Vector4 Project(Vector4 vector, Vector4 onNormal);
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return { Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w) };
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return { Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w) };
    }
};

} // namespace engine
