#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation in the engine's left-handed space (x right, y up, z forward). Rotations follow the
// left-hand rule: a positive angle turns clockwise seen from the tip of the axis, so a yaw of +90
// turns forward into right. Angles are in degrees. A default-constructed quaternion is the
// identity. The rotating functions expect unit quaternions; the constructors do not normalise.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }

    static constexpr Quaternion identity() { return { 0.0f, 0.0f, 0.0f, 1.0f }; }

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

    // a * b rotates by b first, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
        };
    }
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point)
    {
        const Vector3 axis { rotation.x, rotation.y, rotation.z };
        const Vector3 twice = 2.0f * Vector3::Cross(axis, point);
        return point + rotation.w * twice + Vector3::Cross(axis, twice);
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    // Approximate: true when the dot product exceeds 1 - 1e-6. q and -q are the same rotation but
    // compare unequal; compare rotations with Angle where the sign may differ.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }

    static constexpr float Dot(Quaternion a, Quaternion b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Roll around z first, then pitch around x, then yaw around y: Euler(x, y, z) equals
    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The angles Euler would take to build this rotation, each in [0, 360). Pitch comes out in
    // [0, 90] or [270, 360); at a pitch of +-90 (gimbal lock) the roll is reported as 0.
    Vector3 eulerAngles() const;
    // A zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in [0, 360]; the identity gives angle 0 around right.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // The rotation that turns +z into forward and keeps +y as close to up as it can. A zero
    // forward gives the identity; a forward parallel to up gives the shortest turn from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation that turns from into to; identity if either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion rotation);
    // The angle in degrees, in [0, 180], between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Lerp interpolates the components along the shorter way and normalises the result; Slerp
    // moves at a constant angular speed. The plain forms clamp t to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t)
    {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta without passing it; a negative delta turns
    // away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // The unit quaternion in this direction; the identity for a (nearly) zero quaternion.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
};

} // namespace engine
