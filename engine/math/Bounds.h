#pragma once

#include "engine/math/Ray.h"

namespace engine {

// An axis-aligned box given by its center and half size (extents). Edges count as inside.
// == is approximate, as Vector3's.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 boxCenter, Vector3 size) : center(boxCenter), extents(size * 0.5f) { }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Moves one corner and keeps the other.
    constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
    constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(Vector3 minCorner, Vector3 maxCorner)
    {
        extents = (maxCorner - minCorner) * 0.5f;
        center = minCorner + extents;
    }

    // Grows the box to include the point (or the whole of the other box).
    constexpr void Encapsulate(Vector3 point)
    {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other)
    {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size by amount on every axis (the extents by half of it).
    constexpr void Expand(float amount) { Expand(Vector3 { amount, amount, amount }); }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool Contains(Vector3 point) const
    {
        const Vector3 low = min();
        const Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y
            && point.z >= low.z && point.z <= high.z;
    }
    constexpr bool Intersects(const Bounds& other) const
    {
        const Vector3 low = min();
        const Vector3 high = max();
        const Vector3 otherLow = other.min();
        const Vector3 otherHigh = other.max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y
            && low.z <= otherHigh.z && high.z >= otherLow.z;
    }
    // True when the ray meets the box at or after its origin; distance is then where it enters
    // (0 for a ray that starts inside). distance is left alone on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const
    {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
    // The point of the box nearest to point (point itself when it is inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const
    {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b)
    {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace engine
