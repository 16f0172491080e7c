#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A 2D rectangle from (x, y) with a width and a height, in whatever space its owner uses (GUI
// space grows y downwards, screen space upwards; the rectangle does not care). == is exact.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue)
    {
    }
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) { }

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return { xMin, yMin, xMax - xMin, yMax - yMin };
    }

    constexpr Vector2 position() const { return { x, y }; }
    constexpr void SetPosition(Vector2 value)
    {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return { width, height }; }
    constexpr void SetSize(Vector2 value)
    {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return { x + width * 0.5f, y + height * 0.5f }; }
    // Moves the rectangle; the size stays.
    constexpr void SetCenter(Vector2 value)
    {
        x = value.x - width * 0.5f;
        y = value.y - height * 0.5f;
    }
    constexpr Vector2 min() const { return { xMin(), yMin() }; }
    constexpr Vector2 max() const { return { xMax(), yMax() }; }

    // The edge setters move one edge and keep the opposite one where it is, so the size changes.
    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr void SetXMin(float value)
    {
        const float oldXMax = x + width;
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMin(float value)
    {
        const float oldYMax = y + height;
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetMin(Vector2 value)
    {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(Vector2 value)
    {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    // Inside or on the low edges; the high edges are outside, so tiled rectangles never share a
    // point. A rectangle with a negative width or height contains nothing.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // True when the interiors overlap: rectangles that only touch do not. Expects sizes >= 0.
    constexpr bool Overlaps(const Rect& other) const
    {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin()
            && other.yMin() < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
