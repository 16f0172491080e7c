/*
 * Provides exact two-component int arithmetic, with explicit steps to and from the float Vector2.
 * Going to float is a cast; coming back means choosing FloorToInt, CeilToInt or RoundToInt, so the
 * rounding is visible at each call. Unlike Vector2, equality has no tolerance.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A 2D vector of ints: grid cells, pixel sizes. Arithmetic is plain int arithmetic (overflow is
// the caller's error).
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) { }

    static constexpr Vector2Int zero() { return { 0, 0 }; }
    static constexpr Vector2Int one() { return { 1, 1 }; }
    static constexpr Vector2Int up() { return { 0, 1 }; }
    static constexpr Vector2Int down() { return { 0, -1 }; }
    static constexpr Vector2Int left() { return { -1, 0 }; }
    static constexpr Vector2Int right() { return { 1, 0 }; }

    // Explicit because it can lose precision: a float holds every int only up to 2^24, so 16777217
    // becomes 16777216.
    constexpr explicit operator Vector2() const { return { static_cast<float>(x), static_cast<float>(y) }; }

    constexpr int& operator[](int index)
    {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }
    constexpr int operator[](int index) const
    {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }

    // Stays in int, so it overflows once a component reaches 46341, whose square is above
    // 2147483647. Use magnitude for larger vectors.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Converts to float before multiplying, not by way of sqrMagnitude, so (50000, 0) gives 50000
    // although its square does not fit an int.
    float magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return { a.x + b.x, a.y + b.y }; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return { a.x - b.x, a.y - b.y }; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return { -a.x, -a.y }; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return { a.x * d, a.y * d }; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return { a.x * d, a.y * d }; }
    // Multiplies component by component and is not a dot product: (2, 3) * (4, 5) is (8, 15).
    // Vector2 has this as Scale, not as an operator.
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return { a.x * b.x, a.y * b.y }; }
    constexpr Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    constexpr Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    // Compares both components exactly; the defaulted operator also supplies !=.
    constexpr bool operator==(const Vector2Int&) const = default;

    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b)
    {
        return { Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y) };
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b)
    {
        return { Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y) };
    }
    // Component-wise conversions from a float vector; they saturate like Mathf's.
    static constexpr Vector2Int FloorToInt(Vector2 v)
    {
        // Rounds towards negative infinity, so cells keep the same width across zero: (-0.5, 1.5)
        // gives (-1, 1), where a plain cast would give (0, 1).
        return { Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y) };
    }
    static constexpr Vector2Int CeilToInt(Vector2 v)
    {
        // Rounds towards positive infinity: (-0.5, 1.5) gives (0, 2).
        return { Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y) };
    }
    static constexpr Vector2Int RoundToInt(Vector2 v)
    {
        return { Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y) };
    }
};

} // namespace engine
