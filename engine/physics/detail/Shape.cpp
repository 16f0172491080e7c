/*
 * Provides the geometry under the physics queries: convex shapes, height field sampling, and the
 * raycasts, sweeps and overlap tests that choose a method by shape. A convex shape is a core
 * (point, segment or box) grown by a margin, so spheres and capsules are handled as distances to a
 * point or a segment. Raycast, Sweep and Overlaps send height fields to their own functions; among
 * convex shapes, simple cases are solved in closed form here and the rest go to ConvexSweep and
 * CoreDistance. Ray directions must have unit length, because the sphere and capsule equations
 * leave out the squared length of the direction.
 */
#include "engine/physics/detail/Shape.h"

#include "engine/physics/detail/Gjk.h"
#include "engine/physics/detail/HeightField.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

Vec3d ClosestOnSegment(Vec3d point, Vec3d start, Vec3d end)
{
    const Vec3d segment = end - start;
    const double length = segment.LengthSquared();
    // Projects the point onto the line and clamps to the ends: for a segment from 0 to 4 and a
    // point at 6, 24 / 16 = 1.5 becomes 1, the end. A segment of no length yields its start
    // instead of dividing by zero.
    const double t = length > 0 ? std::clamp(Vec3d::Dot(point - start, segment) / length, 0.0, 1.0) : 0.0;
    return start + segment * t;
}

// Ray against a sphere; a ray that starts inside does not hit. Tangent rays hit.
std::optional<CastHit> RaySphere(Vec3d origin, Vec3d direction, Vec3d centre, double radius, double maxDistance)
{
    const Vec3d offset = origin - centre;
    const double along = Vec3d::Dot(offset, direction);
    const double excess = offset.LengthSquared() - radius * radius;
    // A negative excess means the start is inside, and a positive along means the ray is leaving
    // the centre behind. A start exactly on the surface that heads inwards goes on and hits at
    // distance 0.
    if (excess < 0 || along > 0)
        return std::nullopt;
    const double discriminant = along * along - excess;
    if (discriminant < 0)
        return std::nullopt;
    // excess / (-along + root) equals -along - root without the cancellation near tangency.
    const double root = std::sqrt(discriminant);
    // From 5 units away straight at a sphere of radius 1, along is -5, excess 24 and root 1, so
    // the distance is 24 / 6 = 4. The divisor is zero only when along and root both are; excess is
    // then zero too, and the ray touches the surface where it starts.
    const double distance = (-along + root) > 0 ? excess / (-along + root) : 0.0;
    if (distance > maxDistance)
        return std::nullopt;
    CastHit hit;
    hit.distance = distance;
    hit.point = origin + direction * distance;
    // With no radius the offset from the centre gives no direction, so the normal faces back along
    // the ray.
    hit.normal = radius > 0 ? (hit.point - centre) / radius : -direction;
    return hit;
}

// Ray against a capsule: the union of the side of its cylinder and its two end spheres. The
// first entry into a union is the earliest entry into a part, for a ray that starts outside all.
std::optional<CastHit> RayCapsule(Vec3d origin, Vec3d direction, Vec3d start, Vec3d end, double radius,
    double maxDistance)
{
    // Without this test, a ray starting in the cylinder part but outside both end spheres would
    // report a hit on one of them from within.
    if ((origin - ClosestOnSegment(origin, start, end)).LengthSquared() < radius * radius)
        return std::nullopt;
    std::optional<CastHit> best = RaySphere(origin, direction, start, radius, maxDistance);
    if (auto other = RaySphere(origin, direction, end, radius, maxDistance); other && (!best || other->distance < best->distance))
        best = other;

    const Vec3d axis = end - start;
    const double axisLength = axis.LengthSquared();
    if (axisLength <= 0)
        return best;
    const Vec3d offset = origin - start;
    const double axisDirection = Vec3d::Dot(axis, direction);
    const double axisOffset = Vec3d::Dot(axis, offset);
    // Equals the squared axis length times the squared sine of the angle between ray and axis, so
    // the limit below means a sine of about 1e-6, whatever the capsule's length.
    const double a = axisLength - axisDirection * axisDirection;
    if (a <= 1e-12 * axisLength)
        return best; // parallel to the axis: only the end spheres can be met
    // Quadratic for the endless cylinder, multiplied through by the squared axis length to avoid
    // normalising the axis. For an axis from (0, 0, 0) to (0, 2, 0), radius 1, and a ray from (5,
    // 1, 0) towards -x: a = 4, b = -20, c = 96, the discriminant is 16 and the distance (20 - 4) /
    // 4 = 4.
    const double b = axisLength * Vec3d::Dot(offset, direction) - axisOffset * axisDirection;
    const double c = axisLength * offset.LengthSquared() - axisOffset * axisOffset - radius * radius * axisLength;
    const double discriminant = b * b - a * c;
    if (discriminant < 0)
        return best;
    const double distance = (-b - std::sqrt(discriminant)) / a;
    const double along = axisOffset + distance * axisDirection;
    // Here along is the position on the axis times its squared length, so the cylinder's side
    // spans 0 to axisLength. An entry beyond either end belongs to an end sphere, already tried
    // above.
    if (distance < 0 || distance > maxDistance || along < 0 || along > axisLength)
        return best;
    if (best && best->distance <= distance)
        return best;
    CastHit hit;
    hit.distance = distance;
    hit.point = origin + direction * distance;
    hit.normal = (hit.point - (start + axis * (along / axisLength))).Normalized();
    return hit;
}

// Ray against an oriented box by its three slabs; faces, edges and corners count as the box.
std::optional<CastHit> RayBox(Vec3d origin, Vec3d direction, const ConvexShape& box, double maxDistance)
{
    // The ray is in the box while it is in all three slabs: from the latest entry to the earliest
    // exit. With half extents of 1 and a ray from x = -5 towards +x through the centre, the x slab
    // gives 4 and 6 and the others set no limit, so it hits at 4 with normal -x.
    double enter = -INFINITY;
    double leave = INFINITY;
    int enterAxis = -1;
    double enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const double start = Vec3d::Dot(origin - box.a, box.axes[i]);
        const double speed = Vec3d::Dot(direction, box.axes[i]);
        const double half = box.half[i];
        // A ray parallel to the slab never crosses its planes, and dividing by this speed could
        // give infinities or NaN. It misses if it runs outside the slab; otherwise the slab sets
        // no limit.
        if (std::abs(speed) < 1e-15) {
            if (start < -half || start > half)
                return std::nullopt;
            continue;
        }
        double near = (-half - start) / speed;
        double far = (half - start) / speed;
        if (near > far)
            std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = speed > 0 ? -1.0 : 1.0;
        }
        leave = std::min(leave, far);
    }
    // A negative enter means that the ray starts inside or that the box lies behind it; neither is
    // a hit. When enter exceeds leave, the ray has left one slab before reaching another.
    if (enterAxis < 0 || enter > leave || enter < 0 || enter > maxDistance)
        return std::nullopt;
    CastHit hit;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = box.axes[enterAxis] * enterSign;
    return hit;
}

std::optional<CastHit> RayConvex(const ConvexShape& shape, Vec3d origin, Vec3d direction, double maxDistance,
    double extraMargin)
{
    switch (shape.core) {
    case ConvexShape::Core::Point:
        return RaySphere(origin, direction, shape.a, shape.margin + extraMargin, maxDistance);
    case ConvexShape::Core::Segment:
        return RayCapsule(origin, direction, shape.a, shape.b, shape.margin + extraMargin, maxDistance);
    case ConvexShape::Core::Box:
        break;
    }
    // Boxes carry no margin; a sphere swept against one goes through ConvexSweep instead.
    return RayBox(origin, direction, shape, maxDistance);
}

} // namespace

ConvexShape ConvexShape::Sphere(Vec3d centre, double radius)
{
    ConvexShape shape;
    shape.core = Core::Point;
    shape.a = centre;
    shape.margin = radius;
    return shape;
}

ConvexShape ConvexShape::Capsule(Vec3d start, Vec3d end, double radius)
{
    ConvexShape shape;
    shape.core = Core::Segment;
    shape.a = start;
    shape.b = end;
    shape.margin = radius;
    return shape;
}

// The axes must be perpendicular and of unit length, since RayBox and Contains read dot products
// with them as distances.
ConvexShape ConvexShape::Box(Vec3d centre, const Vec3d (&axes)[3], Vec3d half)
{
    ConvexShape shape;
    shape.core = Core::Box;
    shape.a = centre;
    for (int i = 0; i < 3; ++i)
        shape.axes[i] = axes[i];
    shape.half = half;
    return shape;
}

// Farthest point of the core in the given direction, which need not be normalised. The margin is
// left out, so callers have to add it. On a tie any extreme point will do: a segment gives its
// start, a box the positive side.
Vec3d ConvexShape::Support(Vec3d direction) const
{
    switch (core) {
    case Core::Point:
        return a;
    case Core::Segment:
        return Vec3d::Dot(direction, b - a) > 0 ? b : a;
    case Core::Box:
        break;
    }
    Vec3d point = a;
    for (int i = 0; i < 3; ++i)
        point += axes[i] * (Vec3d::Dot(direction, axes[i]) >= 0 ? half[i] : -half[i]);
    return point;
}

Vec3d ConvexShape::Centre() const { return core == Core::Segment ? (a + b) * 0.5 : a; }

// Radius around Centre(), not around a: a capsule with a segment 2 long and radius 0.5 gives 1 +
// 0.5 = 1.5.
double ConvexShape::BoundingRadius() const
{
    switch (core) {
    case Core::Point:
        return margin;
    case Core::Segment:
        return (b - a).Length() * 0.5 + margin;
    case Core::Box:
        break;
    }
    return half.Length() + margin;
}

bool ConvexShape::Contains(Vec3d point) const
{
    switch (core) {
    case Core::Point:
        return (point - a).LengthSquared() <= margin * margin;
    case Core::Segment:
        return (point - ClosestOnSegment(point, a, b)).LengthSquared() <= margin * margin;
    case Core::Box:
        break;
    }
    // Sums the squared distance beyond each pair of faces. With half extents of 1, the local point
    // (4, 5, 0) exceeds them by 3 and 4, giving 25, a distance of 5. A point inside or on a face
    // gives 0 and passes even with no margin.
    double outside = 0;
    for (int i = 0; i < 3; ++i) {
        const double excess = std::abs(Vec3d::Dot(point - a, axes[i])) - half[i];
        if (excess > 0)
            outside += excess * excess;
    }
    return outside <= margin * margin;
}

ConvexShape ConvexShape::Moved(Vec3d offset) const
{
    ConvexShape moved = *this;
    moved.a += offset;
    moved.b += offset;
    return moved;
}

Bounds ConvexShape::WorldBounds() const
{
    Vec3d low;
    Vec3d high;
    switch (core) {
    case Core::Point:
        low = high = a;
        break;
    case Core::Segment:
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(a[i], b[i]);
            high[i] = std::max(a[i], b[i]);
        }
        break;
    case Core::Box:
        for (int j = 0; j < 3; ++j) {
            // Half the box's reach along world axis j is the sum of what its own axes add there:
            // turned 45 degrees about z with half extents of 1, it reaches 0.707 + 0.707 = 1.414
            // along x.
            double extent = 0;
            for (int i = 0; i < 3; ++i)
                extent += std::abs(axes[i][j]) * half[i];
            low[j] = a[j] - extent;
            high[j] = a[j] + extent;
        }
        break;
    }
    const Vec3d grow { margin, margin, margin };
    Bounds bounds;
    bounds.SetMinMax((low - grow).ToVector3(), (high + grow).ToVector3());
    return bounds;
}

// Finds the cell and the position in it from 0 to 1; points off the footprint are clamped to its
// edge. The cell index stops at resolution - 2 so that the sample at i + 1 exists: with 5 samples
// spaced 2 apart, x = 8 gives cell 3 with u = 1, and so does x = 20. The resolution must be at
// least 2.
HeightFieldShape::Patch HeightFieldShape::Locate(double x, double z) const
{
    const double gridX = std::clamp(x / cellX(), 0.0, static_cast<double>(resolution - 1));
    const double gridZ = std::clamp(z / cellZ(), 0.0, static_cast<double>(resolution - 1));
    Patch patch;
    patch.i = std::min(static_cast<int>(gridX), resolution - 2);
    patch.j = std::min(static_cast<int>(gridZ), resolution - 2);
    patch.u = gridX - patch.i;
    patch.v = gridZ - patch.j;
    return patch;
}

double HeightFieldShape::Height(double x, double z) const
{
    const auto [i, j, u, v] = Locate(x, z);
    // The four weights sum to 1, and neighbouring cells agree along a shared edge, so the surface
    // has no steps.
    return Sample(i, j) * (1 - u) * (1 - v) + Sample(i + 1, j) * u * (1 - v) + Sample(i, j + 1) * (1 - u) * v
        + Sample(i + 1, j + 1) * u * v;
}

Vec3d HeightFieldShape::LocalNormal(double x, double z) const
{
    const auto [i, j, u, v] = Locate(x, z);
    // Slopes of the same bilinear patch: the rise along one axis, blended across the other. The
    // result is not of unit length.
    const double slopeX = ((Sample(i + 1, j) - Sample(i, j)) * (1 - v) + (Sample(i + 1, j + 1) - Sample(i, j + 1)) * v) / cellX();
    const double slopeZ = ((Sample(i, j + 1) - Sample(i, j)) * (1 - u) + (Sample(i + 1, j + 1) - Sample(i + 1, j)) * u) / cellZ();
    return { -slopeX, 1.0, -slopeZ };
}

Vec3d HeightFieldShape::WorldNormal(double x, double z) const
{
    // Normals go through the transpose of the inverse matrix, which keeps them perpendicular to
    // the surface even under uneven scale.
    return worldToLocal.TransposedVector(LocalNormal(x, z)).Normalized();
}

Bounds HeightFieldShape::WorldBounds() const
{
    Bounds bounds;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the low or high side per axis: corner 5 is the far x, the lowest
        // height and the far z.
        const Vec3d local { (corner & 1) ? size.x : 0.0, (corner & 2) ? maxHeight : minHeight, (corner & 4) ? size.z : 0.0 };
        const Vector3 point = localToWorld.Point(local).ToVector3();
        // The first point replaces the default bounds, which would otherwise stretch the result to
        // wherever they lie.
        if (first)
            bounds = Bounds(point, Vector3::zero());
        else
            bounds.Encapsulate(point);
        first = false;
    }
    return bounds;
}

std::optional<CastHit> Raycast(const WorldShape& shape, Vec3d origin, Vec3d direction, double maxDistance)
{
    if (shape.isHeightField)
        return RaycastHeightField(shape.field, origin, direction, maxDistance);
    return RayConvex(shape.convex, origin, direction, maxDistance, 0.0);
}

std::optional<CastHit> Sweep(const WorldShape& shape, const ConvexShape& probe, Vec3d direction, double maxDistance)
{
    if (shape.isHeightField)
        return SweepHeightField(shape.field, probe, direction, maxDistance);
    if (probe.core == ConvexShape::Core::Point && shape.convex.core != ConvexShape::Core::Box) {
        // A sphere swept against a sphere or a capsule is a ray against the grown shape.
        auto hit = RayConvex(shape.convex, probe.a, direction, maxDistance, probe.margin);
        // The hit point is where the probe's centre stops, so it is moved back by the probe's
        // radius to the target's surface. With radii 1 and 2 and centres 10 apart, the sweep ends
        // after 7, and the point moves from 3 to 2 units from the target's centre.
        if (hit)
            hit->point = hit->point - hit->normal * probe.margin;
        return hit;
    }
    return ConvexSweep(probe, direction, maxDistance, shape.convex);
}

bool Overlaps(const WorldShape& shape, const ConvexShape& probe)
{
    if (shape.isHeightField)
        return HeightFieldOverlaps(shape.field, probe, nullptr);
    // Shapes that just touch count as overlapping: spheres of radii 1 and 2 with centres 3 apart
    // do.
    return CoreDistance(shape.convex, probe).distance <= shape.convex.margin + probe.margin;
}

bool Overlaps(const WorldShape& a, const WorldShape& b)
{
    // Two height fields never overlap here. With one, its side runs the sampled test against the
    // other's convex shape, whichever order they come in.
    if (a.isHeightField && b.isHeightField)
        return false;
    if (a.isHeightField)
        return HeightFieldOverlaps(a.field, b.convex, nullptr);
    return Overlaps(b, a.convex);
}

} // namespace engine::detail
