/*
 * Provides exact three-component int arithmetic on the same axes as Vector3. Conversion to float
 * is an explicit cast, and the way back goes through FloorToInt, CeilToInt or RoundToInt, so a
 * caller always picks the rounding. Equality is exact, without the tolerance of Vector3.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A 3D vector of ints. Arithmetic is plain int arithmetic (overflow is the caller's error).
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // With z left out, a two-argument call makes a vector in the z = 0 plane.
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0) : x(xValue), y(yValue), z(zValue) { }

    static constexpr Vector3Int zero() { return { 0, 0, 0 }; }
    static constexpr Vector3Int one() { return { 1, 1, 1 }; }
    static constexpr Vector3Int up() { return { 0, 1, 0 }; }
    static constexpr Vector3Int down() { return { 0, -1, 0 }; }
    static constexpr Vector3Int left() { return { -1, 0, 0 }; }
    static constexpr Vector3Int right() { return { 1, 0, 0 }; }
    static constexpr Vector3Int forward() { return { 0, 0, 1 }; }
    static constexpr Vector3Int back() { return { 0, 0, -1 }; }

    // Explicit because ints beyond 2^24 may be rounded to the nearest float.
    constexpr explicit operator Vector3() const
    {
        return { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
    }

    // Maps 0, 1 and 2 to x, y and z by comparison, not by pointer arithmetic over the fields,
    // which keeps it usable in constant expressions. With NDEBUG defined, an index other than 0 or
    // 1 selects z.
    constexpr int& operator[](int index)
    {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }
    constexpr int operator[](int index) const
    {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b)
    {
        return { a.x + b.x, a.y + b.y, a.z + b.z };
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b)
    {
        return { a.x - b.x, a.y - b.y, a.z - b.z };
    }
    friend constexpr Vector3Int operator-(Vector3Int a) { return { -a.x, -a.y, -a.z }; }
    friend constexpr Vector3Int operator*(Vector3Int a, int d) { return { a.x * d, a.y * d, a.z * d }; }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) { return { a.x * d, a.y * d, a.z * d }; }
    // Exact comparison of all three components, so unlike Vector3's it is transitive and can back
    // a hash key.
    constexpr bool operator==(const Vector3Int&) const = default;

    // Component-wise conversions from a float vector; they saturate like Mathf's.
    static constexpr Vector3Int FloorToInt(Vector3 v)
    {
        // Rounds each component towards negative infinity: (-0.5, 0.5, 2) gives (-1, 0, 2).
        return { Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z) };
    }
    static constexpr Vector3Int CeilToInt(Vector3 v)
    {
        // Rounds each component towards positive infinity: (-0.5, 0.5, 2) gives (0, 1, 2).
        return { Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z) };
    }
    static constexpr Vector3Int RoundToInt(Vector3 v)
    {
        return { Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z) };
    }
};

} // namespace engine
