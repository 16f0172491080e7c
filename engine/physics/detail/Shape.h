#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/detail/Vec3d.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine::detail {

// Where a ray or a swept shape first touches a collider: the travelled distance, the contact
// point on the collider's surface and the collider's outward surface normal there.
struct CastHit {
    double distance = 0.0;
    Vec3d point;
    Vec3d normal;
};

// A convex core grown by a margin: a sphere is a point with a margin, a capsule a segment with a
// margin, a box an oriented box without one. Queries between these are exact (up to the distance
// iteration's tolerance, far below a micrometre at world scale).
struct ConvexShape {
    enum class Core { Point, Segment, Box };

    Core core = Core::Point;
    Vec3d a; // the point, the segment's start or the box's centre
    Vec3d b; // the segment's end
    Vec3d axes[3] = { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } }; // the box's unit axes
    Vec3d half;                                               // the box's half extents along them
    double margin = 0.0;

    static ConvexShape Sphere(Vec3d centre, double radius);
    static ConvexShape Capsule(Vec3d start, Vec3d end, double radius);
    static ConvexShape Box(Vec3d centre, const Vec3d (&axes)[3], Vec3d half);

    // The core's farthest point in a direction.
    Vec3d Support(Vec3d direction) const;
    Vec3d Centre() const;
    // The radius of a ball around Centre() that holds the whole shape.
    double BoundingRadius() const;
    bool Contains(Vec3d point) const;
    ConvexShape Moved(Vec3d offset) const;
    Bounds WorldBounds() const;
};

// A height field in its own space: x and z over [0, size.x] x [0, size.z], heights in
// [0, size.y] interpolated bilinearly between the samples, mapped to the world by an affine map.
// The field is one-sided: the solid lies under the surface, inside the footprint.
struct HeightFieldShape {
    Affine3d localToWorld;
    Affine3d worldToLocal;
    int resolution = 0;  // samples per side, at least 2
    Vec3d size;          // local extent of the footprint and of the normalised heights
    std::shared_ptr<const std::vector<float>> heights; // resolution x resolution, row z, normalised
    double minHeight = 0.0; // local, over all samples
    double maxHeight = 0.0;

    double cellX() const { return size.x / (resolution - 1); }
    double cellZ() const { return size.z / (resolution - 1); }
    double Sample(int x, int z) const { return (*heights)[static_cast<size_t>(z) * resolution + x] * size.y; }
    // The grid cell under a local (x, z), clamped to the footprint, and the position within it.
    struct Patch {
        int i = 0;
        int j = 0;
        double u = 0.0;
        double v = 0.0;
    };
    Patch Locate(double x, double z) const;
    // Local height at a local (x, z), clamped to the footprint.
    double Height(double x, double z) const;
    // The local surface normal (not normalised) at a local (x, z).
    Vec3d LocalNormal(double x, double z) const;
    Vec3d WorldNormal(double x, double z) const;
    bool InFootprint(double x, double z) const { return x >= 0 && x <= size.x && z >= 0 && z <= size.z; }
    Bounds WorldBounds() const;
};

// A collider's geometry in world space.
struct WorldShape {
    bool isHeightField = false;
    Bounds bounds; // first: every query reads it
    ConvexShape convex;
    HeightFieldShape field;
};

// `direction` is a unit vector in each of these.
std::optional<CastHit> Raycast(const WorldShape& shape, Vec3d origin, Vec3d direction, double maxDistance);
// Sweeps the probe (a sphere or a box) along the direction. A probe that already overlaps the
// shape does not hit it.
std::optional<CastHit> Sweep(const WorldShape& shape, const ConvexShape& probe, Vec3d direction, double maxDistance);
bool Overlaps(const WorldShape& shape, const ConvexShape& probe);
bool Overlaps(const WorldShape& a, const WorldShape& b);

} // namespace engine::detail
