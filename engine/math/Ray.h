#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half line. The constructor normalises direction (a zero direction stays zero); assigning
// direction afterwards is the caller's business, and distances along the ray are then measured
// in units of its length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.normalized()) { }

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
