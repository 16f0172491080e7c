#pragma once

#include "engine/math/Vector3.h"

#include <cmath>

namespace engine::detail {

// The physics queries compute in doubles: distance iterations and near-tangent roots lose too much
// in floats. Converted from and to Vector3 at the query boundary.
struct Vec3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vec3d() = default;
    constexpr Vec3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) { }
    constexpr explicit Vec3d(Vector3 v) : x(v.x), y(v.y), z(v.z) { }
    constexpr Vector3 ToVector3() const
    {
        return { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
    }

    constexpr double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    friend constexpr Vec3d operator+(Vec3d a, Vec3d b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
    friend constexpr Vec3d operator-(Vec3d a, Vec3d b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
    friend constexpr Vec3d operator-(Vec3d a) { return { -a.x, -a.y, -a.z }; }
    friend constexpr Vec3d operator*(Vec3d a, double s) { return { a.x * s, a.y * s, a.z * s }; }
    friend constexpr Vec3d operator*(double s, Vec3d a) { return { a.x * s, a.y * s, a.z * s }; }
    friend constexpr Vec3d operator/(Vec3d a, double s) { return { a.x / s, a.y / s, a.z / s }; }
    constexpr Vec3d& operator+=(Vec3d b) { return *this = *this + b; }
    constexpr Vec3d& operator-=(Vec3d b) { return *this = *this - b; }

    double Length() const { return std::sqrt(Dot(*this, *this)); }
    constexpr double LengthSquared() const { return Dot(*this, *this); }
    // The unit vector, or zero for a vector too short to have a direction.
    Vec3d Normalized() const
    {
        const double length = Length();
        return length > 1e-300 ? *this / length : Vec3d {};
    }

    static constexpr double Dot(Vec3d a, Vec3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3d Cross(Vec3d a, Vec3d b)
    {
        return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
    }
};

// An affine map in doubles: rows of a 3x4 matrix.
struct Affine3d {
    double m[3][4] = { { 1, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 0, 1, 0 } };

    constexpr Vec3d Point(Vec3d p) const
    {
        return { m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3] };
    }
    constexpr Vec3d Vector(Vec3d v) const
    {
        return { m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z };
    }
    // The transpose of the linear part applied to v: maps normals when this is a world-to-local map.
    constexpr Vec3d TransposedVector(Vec3d v) const
    {
        return { m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z };
    }
};

} // namespace engine::detail
