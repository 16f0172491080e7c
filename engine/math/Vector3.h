#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector or point in the engine's left-handed space: x right, y up, z forward. == is
// approximate: two vectors are equal when their squared distance is below 1e-10.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) { }
    constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) { }
    // Drops z.
    constexpr explicit operator Vector2() const { return { x, y }; }

    static constexpr Vector3 zero() { return { 0.0f, 0.0f, 0.0f }; }
    static constexpr Vector3 one() { return { 1.0f, 1.0f, 1.0f }; }
    static constexpr Vector3 up() { return { 0.0f, 1.0f, 0.0f }; }
    static constexpr Vector3 down() { return { 0.0f, -1.0f, 0.0f }; }
    static constexpr Vector3 left() { return { -1.0f, 0.0f, 0.0f }; }
    static constexpr Vector3 right() { return { 1.0f, 0.0f, 0.0f }; }
    static constexpr Vector3 forward() { return { 0.0f, 0.0f, 1.0f }; }
    static constexpr Vector3 back() { return { 0.0f, 0.0f, -1.0f }; }
    static constexpr Vector3 positiveInfinity()
    {
        return { Mathf::Infinity, Mathf::Infinity, Mathf::Infinity };
    }
    static constexpr Vector3 negativeInfinity()
    {
        return { Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity };
    }

    constexpr float& operator[](int index)
    {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }
    constexpr float operator[](int index) const
    {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction, or zero for a vector shorter than 1e-5.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    constexpr void Set(float newX, float newY, float newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
    friend constexpr Vector3 operator-(Vector3 a) { return { -a.x, -a.y, -a.z }; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return { a.x * d, a.y * d, a.z * d }; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return { a.x * d, a.y * d, a.z * d }; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return { a.x / d, a.y / d, a.z / d }; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // In the left-handed space Cross(right, up) is forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Moves current towards target by at most maxDistanceDelta, without passing it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return { a.x * b.x, a.y * b.y, a.z * b.z }; }
    // The unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle, signed by the sense of the turn around axis: positive is the left-handed sense
    // (clockwise seen from the tip of the axis), so SignedAngle(forward, right, up) is +90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // The part of vector along onNormal (which need not be unit length); zero for a zero normal.
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal)
    {
        return vector - Project(vector, planeNormal);
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return { Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z) };
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return { Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z) };
    }
};

} // namespace engine
