#pragma once

#include "engine/physics/detail/Shape.h"

#include <optional>

namespace engine::detail {

struct ClosestPoints {
    double distance = 0.0; // 0 when the cores touch or overlap
    Vec3d onA;
    Vec3d onB;
};

// The distance between the cores of two convex shapes (margins not included), by the
// Gilbert-Johnson-Keerthi iteration. The witness points are meaningful only when the distance is
// above zero.
ClosestPoints CoreDistance(const ConvexShape& a, const ConvexShape& b);

// Moves `moving` along the unit direction until it touches `target` (margins included), by
// conservative advancement: each step moves by the current gap over the approach speed, so it
// never passes the first contact. Stops within 1e-6 of contact (relative to the shapes' size).
// A probe that already overlaps the target does not hit it.
std::optional<CastHit> ConvexSweep(const ConvexShape& moving, Vec3d direction, double maxDistance,
    const ConvexShape& target);

} // namespace engine::detail
