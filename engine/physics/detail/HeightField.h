#pragma once

#include "engine/physics/detail/Shape.h"

#include <optional>

namespace engine::detail {

// Rays meet the bilinear surface exactly: the ray walks the grid cell by cell and solves the
// quadratic that the bilinear patch gives along it, so the hit lies on the surface up to
// rounding. Only a crossing from above counts: a ray that starts under the surface within the
// footprint starts inside, and one that enters the footprint from the side under the surface
// passes through; neither hits.
std::optional<CastHit> RaycastHeightField(const HeightFieldShape& field, Vec3d origin, Vec3d direction,
    double maxDistance);

// Sampled tests for spheres, capsules and boxes against the surface: the shape overlaps when a
// sample point of its surface lies under the height field or a grid sample of the field lies
// inside the shape. Samples are spaced at most about one grid cell apart (at most 9 per edge and
// 64 around a sphere), so a bump narrower than the spacing can slip between them; against a
// smooth field the error is a small fraction of a cell.
bool HeightFieldOverlaps(const HeightFieldShape& field, const ConvexShape& probe, CastHit* contact);

// Marches the probe in steps of at most half its thickness or half a cell, then bisects the
// step in which it first overlaps. The distance is that of the last free position.
std::optional<CastHit> SweepHeightField(const HeightFieldShape& field, const ConvexShape& probe, Vec3d direction,
    double maxDistance);

} // namespace engine::detail
