#pragma once

#include "engine/math/Mathf.h"

#include <cassert>

namespace engine {

// A linear RGBA colour in floats, nominally in [0, 1] (values outside are kept, for HDR and
// for arithmetic). == is approximate: squared distance of the four channels below 1e-10.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    static constexpr Color white() { return { 1.0f, 1.0f, 1.0f }; }
    static constexpr Color black() { return { 0.0f, 0.0f, 0.0f }; }
    static constexpr Color red() { return { 1.0f, 0.0f, 0.0f }; }
    static constexpr Color green() { return { 0.0f, 1.0f, 0.0f }; }
    static constexpr Color blue() { return { 0.0f, 0.0f, 1.0f }; }
    // Transparent black.
    static constexpr Color clear() { return { 0.0f, 0.0f, 0.0f, 0.0f }; }
    static constexpr Color gray() { return { 0.5f, 0.5f, 0.5f }; }
    static constexpr Color grey() { return gray(); }
    // A warm yellow (235 and 4 out of 255 for green and blue) that reads better than pure
    // (1, 1, 0) on light backgrounds.
    static constexpr Color yellow() { return { 1.0f, 235.0f / 255.0f, 4.0f / 255.0f }; }
    static constexpr Color cyan() { return { 0.0f, 1.0f, 1.0f }; }
    static constexpr Color magenta() { return { 1.0f, 0.0f, 1.0f }; }

    constexpr float& operator[](int index)
    {
        assert(index >= 0 && index < 4);
        return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
    }
    constexpr float operator[](int index) const
    {
        assert(index >= 0 && index < 4);
        return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
    }

    // Luma of the colour (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max({ r, g, b }); }

    friend constexpr Color operator+(Color x, Color y)
    {
        return { x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a };
    }
    friend constexpr Color operator-(Color x, Color y)
    {
        return { x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a };
    }
    friend constexpr Color operator*(Color x, Color y)
    {
        return { x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a };
    }
    friend constexpr Color operator*(Color x, float d) { return { x.r * d, x.g * d, x.b * d, x.a * d }; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return { x.r / d, x.g / d, x.b / d, x.a / d }; }
    friend constexpr bool operator==(Color x, Color y)
    {
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }

    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
};

} // namespace engine
