/*
 * Answers ray, overlap and sweep queries against a height field, which counts as solid below its
 * surface within its footprint. Queries are mapped to the field's local space, where the footprint
 * runs from 0 to size in x and z. The ray walks the grid and solves a quadratic in each cell; the
 * overlap test tries points of the probe, then the field's own samples; the sweep marches the
 * overlap test along the path and bisects the first blocked step. ClipToField first cuts ray and
 * sweep paths to the stretch worth searching. A ray or sweep that starts inside reports no hit.
 */
#include "engine/physics/detail/HeightField.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::detail {
namespace {

// Caps on the work of one query: probe samples along an edge, field samples tested by an overlap,
// and marching steps of a sweep.
constexpr int kMaxSamplesPerEdge = 9;
constexpr int kMaxGridSamples = 16384;
constexpr int kMaxMarchSteps = 8192;

// Unit directions spread evenly over the sphere (a Fibonacci lattice).
const std::array<Vec3d, 64>& SphereDirections()
{
    static const std::array<Vec3d, 64> directions = [] {
        std::array<Vec3d, 64> result;
        const double golden = M_PI * (3.0 - std::sqrt(5.0));
        for (size_t i = 0; i < result.size(); ++i) {
            // The half offset keeps the heights symmetric and off the poles: with 64 directions y
            // runs from 0.984375 down to -0.984375, so straight down is not among them.
            const double y = 1.0 - 2.0 * (static_cast<double>(i) + 0.5) / static_cast<double>(result.size());
            const double ring = std::sqrt(1.0 - y * y);
            const double angle = golden * static_cast<double>(i);
            result[i] = { std::cos(angle) * ring, y, std::sin(angle) * ring };
        }
        return result;
    }();
    return directions;
}

// Counts both ends: length 3 at spacing 1 gives 4 samples, length 20 is capped at 9. The result is
// at least 2 because callers divide by count - 1.
int SampleCount(double length, double spacing)
{
    if (!(spacing > 0))
        return 2;
    return std::clamp(static_cast<int>(std::ceil(length / spacing)) + 1, 2, kMaxSamplesPerEdge);
}

// Calls visit(point) for points spread over the probe's surface and its centre until visit
// returns true; returns whether it did.
template<typename Visit>
bool ForEachSurfaceSample(const ConvexShape& probe, double spacing, Visit&& visit)
{
    const auto& directions = SphereDirections();
    switch (probe.core) {
    case ConvexShape::Core::Point:
        if (visit(probe.a))
            return true;
        if (probe.margin > 0) {
            for (const Vec3d& direction : directions) {
                if (visit(probe.a + direction * probe.margin))
                    return true;
            }
        }
        return false;
    case ConvexShape::Core::Segment: {
        // The spacing along the segment is not made finer than the margin, since the balls around
        // neighbouring samples already overlap at that distance. Each sample then tries its centre
        // and every second direction, 33 points in all.
        const int count = SampleCount((probe.b - probe.a).Length(), std::max(spacing, probe.margin));
        for (int i = 0; i < count; ++i) {
            const Vec3d point = probe.a + (probe.b - probe.a) * (static_cast<double>(i) / (count - 1));
            if (visit(point))
                return true;
            for (size_t k = 0; k < directions.size(); k += 2) {
                if (visit(point + directions[k] * probe.margin))
                    return true;
            }
        }
        return false;
    }
    case ConvexShape::Core::Box:
        break;
    }
    if (visit(probe.a))
        return true;
    // Each pair of opposite faces gets a grid, moved out by the margin along the face axis. With
    // the cap of 9 per edge, a box costs at most 6 * 81 + 1 = 487 visits.
    for (int axis = 0; axis < 3; ++axis) {
        const int first = (axis + 1) % 3;
        const int second = (axis + 2) % 3;
        const int firstCount = SampleCount(2 * probe.half[first], spacing);
        const int secondCount = SampleCount(2 * probe.half[second], spacing);
        for (double side : { -1.0, 1.0 }) {
            const Vec3d faceCentre = probe.a + probe.axes[axis] * ((probe.half[axis] + probe.margin) * side);
            for (int i = 0; i < firstCount; ++i) {
                const double s = (2.0 * i / (firstCount - 1) - 1.0) * probe.half[first];
                for (int j = 0; j < secondCount; ++j) {
                    const double t = (2.0 * j / (secondCount - 1) - 1.0) * probe.half[second];
                    if (visit(faceCentre + probe.axes[first] * s + probe.axes[second] * t))
                        return true;
                }
            }
        }
    }
    return false;
}

// The world length of a local grid cell, the smaller of the two directions.
double WorldCellSize(const HeightFieldShape& field)
{
    const double alongX = field.localToWorld.Vector({ field.cellX(), 0, 0 }).Length();
    const double alongZ = field.localToWorld.Vector({ 0, 0, field.cellZ() }).Length();
    return std::min(alongX, alongZ);
}

// The length of a row of the linear part is how far a unit world ball reaches along that local
// axis. A row of length 0.5 turns a radius of 2 into a reach of 1.
double RowLength(const Affine3d& map, int row)
{
    return std::sqrt(map.m[row][0] * map.m[row][0] + map.m[row][1] * map.m[row][1] + map.m[row][2] * map.m[row][2]);
}

struct LocalBox {
    Vec3d low;
    Vec3d high;
};

// An affine map turns the world box into a parallelepiped whose extremes lie at its corners, so
// the minimum and maximum over the eight mapped corners enclose it even when the field is rotated.
LocalBox ToLocal(const HeightFieldShape& field, const Bounds& world)
{
    const Vec3d low(world.min());
    const Vec3d high(world.max());
    LocalBox box { { INFINITY, INFINITY, INFINITY }, { -INFINITY, -INFINITY, -INFINITY } };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3d point { (corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z };
        const Vec3d local = field.worldToLocal.Point(point);
        for (int i = 0; i < 3; ++i) {
            box.low[i] = std::min(box.low[i], local[i]);
            box.high[i] = std::max(box.high[i], local[i]);
        }
    }
    return box;
}

// The smallest root of a*s^2 + b*s + c in [0, limit], for c > 0 (the ray above the surface).
std::optional<double> FirstRoot(double a, double b, double c, double limit)
{
    std::optional<double> best;
    auto consider = [&](double s) {
        if (s >= 0 && s <= limit && (!best || s < *best))
            best = s;
    };
    // Nearly linear, as on a planar patch, where dividing by a would blow up.
    if (std::abs(a) <= 1e-14 * (std::abs(b) + std::abs(c) + 1e-300)) {
        if (b != 0)
            consider(-c / b);
        return best;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return best;
    // Adding the root with the sign of b avoids cancellation; the second root then follows from c
    // / q. For a = 1, b = -3, c = 2, q is 2, the roots are 2 and 1, and 1 is kept.
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    consider(q / a);
    if (q != 0)
        consider(c / q);
    return best;
}

// Narrows [begin, end] to the stretch of the local path start + d * t on which a ball reaching
// `reach` along each local axis can meet the surface from above: over the footprint, and between
// the highest sample and the point where the whole ball is under the lowest one (from there on
// it has been inside for a while). False when nothing is left.
bool ClipToField(const HeightFieldShape& field, Vec3d start, Vec3d d, Vec3d reach, double& begin, double& end)
{
    for (int axis : { 0, 2 }) {
        const double low = -reach[axis];
        const double high = field.size[axis] + reach[axis];
        // The path runs parallel to this pair of sides: it is within them all the way or not at
        // all, and dividing would be meaningless.
        if (std::abs(d[axis]) < 1e-300) {
            if (start[axis] < low || start[axis] > high)
                return false;
            continue;
        }
        // With size 10, reach 1, start -5 and speed 2 the path is over the widened footprint from
        // t = 2 to t = 8.
        double near = (low - start[axis]) / d[axis];
        double far = (high - start[axis]) / d[axis];
        if (near > far)
            std::swap(near, far);
        begin = std::max(begin, near);
        end = std::min(end, far);
    }
    // Descending from 20 at speed 1 with reach 1 over heights 0 to 5, the stretch is t = 14 to 21.
    // A rising path can only be cut at its end, once the ball has cleared the highest sample.
    if (d.y < 0) {
        begin = std::max(begin, (start.y - reach.y - field.maxHeight) / -d.y);
        end = std::min(end, (start.y + reach.y - field.minHeight) / -d.y);
    } else if (d.y > 0) {
        end = std::min(end, (field.maxHeight + reach.y - start.y) / d.y);
    } else if (start.y - reach.y > field.maxHeight) {
        return false;
    }
    // An unbounded end, such as an infinite maxDistance along a path that nothing clips, is
    // refused because the callers step towards it.
    return begin <= end && std::isfinite(end);
}

} // namespace

std::optional<CastHit> RaycastHeightField(const HeightFieldShape& field, Vec3d origin, Vec3d direction,
    double maxDistance)
{
    // Two samples per side are needed for one cell. The negated comparisons also reject a NaN
    // size.
    if (field.resolution < 2 || !(field.size.x > 0) || !(field.size.z > 0))
        return std::nullopt;
    // Affine maps keep the ray parameter: t in local space is the world distance.
    const Vec3d o = field.worldToLocal.Point(origin);
    const Vec3d d = field.worldToLocal.Vector(direction);

    double begin = 0.0;
    double end = maxDistance;
    if (!ClipToField(field, o, d, {}, begin, end))
        return std::nullopt;

    const int cells = field.resolution - 1;
    const double cellX = field.cellX();
    const double cellZ = field.cellZ();
    auto cellOf = [cells](double grid, double speed) {
        int cell = static_cast<int>(std::floor(grid));
        if (speed < 0 && grid == std::floor(grid))
            --cell; // on a boundary and moving down: the lower cell is next
        return std::clamp(cell, 0, cells - 1);
    };
    const Vec3d start = o + d * begin;
    int i = cellOf(start.x / cellX, d.x);
    int j = cellOf(start.z / cellZ, d.z);
    if (start.y < field.Height(start.x, start.z))
        return std::nullopt; // under the surface: inside, or entering through the side

    const int stepX = d.x > 0 ? 1 : -1;
    const int stepZ = d.z > 0 ? 1 : -1;
    // Path parameter at which the ray leaves the cell along one axis. It is measured from the
    // ray's origin, not from the clipped start, so it compares directly with end and cellStart.
    auto nextBoundary = [](int cell, int step, double speed, double size, double originCoordinate) -> double {
        if (std::abs(speed) < 1e-300)
            return INFINITY;
        const double boundary = (step > 0 ? cell + 1 : cell) * size;
        return (boundary - originCoordinate) / speed;
    };
    double nextX = nextBoundary(i, stepX, d.x, cellX, o.x);
    double nextZ = nextBoundary(j, stepZ, d.z, cellZ, o.z);
    double cellStart = begin;

    // A straight ray crosses fewer than 2 * cells inner grid lines, so the guard only bounds the
    // loop if rounding upsets the walk.
    for (int guard = 0; guard < 4 * (cells + 1); ++guard) {
        const double cellEnd = std::min({ nextX, nextZ, end });
        // Along the ray the patch's u and v are linear, so height minus surface is quadratic.
        const Vec3d at = o + d * cellStart;
        const double u = at.x / cellX - i;
        const double v = at.z / cellZ - j;
        const double du = d.x / cellX;
        const double dv = d.z / cellZ;
        const double h00 = field.Sample(i, j);
        const double hx = field.Sample(i + 1, j) - h00;
        const double hz = field.Sample(i, j + 1) - h00;
        // The twist of the bilinear patch: corner heights 0, 1, 1, 2 give 0, a plane, and the
        // equation becomes linear; 0, 1, 1, 0 give -2.
        const double hxz = h00 - field.Sample(i + 1, j) - field.Sample(i, j + 1) + field.Sample(i + 1, j + 1);
        const double c = at.y - (h00 + hx * u + hz * v + hxz * u * v);
        const double b = d.y - (hx * du + hz * dv + hxz * (u * dv + v * du));
        const double a = -hxz * du * dv;
        // FirstRoot needs c > 0. A ray already at or below the patch on entering the cell hits at
        // the cell's start.
        std::optional<double> root = c <= 0 ? std::optional<double>(0.0) : FirstRoot(a, b, c, cellEnd - cellStart);
        if (!root && a * (cellEnd - cellStart) * (cellEnd - cellStart) + b * (cellEnd - cellStart) + c <= 0)
            root = cellEnd - cellStart; // rounding hid a root that the end value shows
        if (root) {
            const double distance = cellStart + *root;
            const Vec3d local = o + d * distance;
            CastHit hit;
            hit.distance = distance;
            hit.point = origin + direction * distance;
            hit.normal = field.WorldNormal(local.x, local.z);
            return hit;
        }
        if (cellEnd >= end)
            break;
        cellStart = cellEnd;
        // On a tie at a grid corner x steps first; the next pass has zero length and then steps z.
        if (nextX <= nextZ) {
            i += stepX;
            nextX = nextBoundary(i, stepX, d.x, cellX, o.x);
        } else {
            j += stepZ;
            nextZ = nextBoundary(j, stepZ, d.z, cellZ, o.z);
        }
        if (i < 0 || i >= cells || j < 0 || j >= cells)
            break;
    }
    return std::nullopt;
}

// Fills contact, if given, only when it returns true, and from the first point found rather than
// the deepest.
bool HeightFieldOverlaps(const HeightFieldShape& field, const ConvexShape& probe, CastHit* contact)
{
    if (field.resolution < 2 || !(field.size.x > 0) || !(field.size.z > 0))
        return false;
    const LocalBox box = ToLocal(field, probe.WorldBounds());
    // There is no test against minHeight: a probe wholly beneath the surface still overlaps.
    if (box.low.y > field.maxHeight || box.high.x < 0 || box.low.x > field.size.x || box.high.z < 0
        || box.low.z > field.size.z)
        return false;

    auto underSurface = [&](Vec3d point) {
        const Vec3d local = field.worldToLocal.Point(point);
        if (!field.InFootprint(local.x, local.z))
            return false;
        const double height = field.Height(local.x, local.z);
        if (local.y > height)
            return false;
        if (contact) {
            contact->point = field.localToWorld.Point({ local.x, height, local.z });
            contact->normal = field.WorldNormal(local.x, local.z);
        }
        return true;
    };
    // A round probe dips deepest into a locally flat surface straight against the normal under
    // its centre: exact on flat ground, where the spread samples would stop a little short.
    if (probe.core != ConvexShape::Core::Box && probe.margin > 0) {
        const bool segment = probe.core == ConvexShape::Core::Segment;
        for (const Vec3d& centre : { probe.a, segment ? probe.Centre() : probe.a, segment ? probe.b : probe.a }) {
            const Vec3d local = field.worldToLocal.Point(centre);
            if (underSurface(centre - field.WorldNormal(local.x, local.z) * probe.margin))
                return true;
        }
    }
    if (ForEachSurfaceSample(probe, WorldCellSize(field), underSurface))
        return true;

    // The field's own samples inside the probe: peaks narrower than the probe.
    const double cellX = field.cellX();
    const double cellZ = field.cellZ();
    // Rounding inwards keeps the samples inside the box: 1.2 to 3.7 cells gives 2 to 3, while 1.2
    // to 1.7 gives first 2, last 1 and so none.
    const int firstI = std::max(0, static_cast<int>(std::ceil(box.low.x / cellX)));
    const int lastI = std::min(field.resolution - 1, static_cast<int>(std::floor(box.high.x / cellX)));
    const int firstJ = std::max(0, static_cast<int>(std::ceil(box.low.z / cellZ)));
    const int lastJ = std::min(field.resolution - 1, static_cast<int>(std::floor(box.high.z / cellZ)));
    if (firstI > lastI || firstJ > lastJ)
        return false;
    const double count = static_cast<double>(lastI - firstI + 1) * (lastJ - firstJ + 1);
    // Thins large ranges evenly in both directions: 512 by 512 samples are 16 times the cap, so
    // the stride is 4.
    const int stride = std::max(1, static_cast<int>(std::ceil(std::sqrt(count / kMaxGridSamples))));
    for (int j = firstJ; j <= lastJ; j += stride) {
        for (int i = firstI; i <= lastI; i += stride) {
            const double height = field.Sample(i, j);
            if (height < box.low.y || height > box.high.y)
                continue;
            const Vec3d point = field.localToWorld.Point({ i * cellX, height, j * cellZ });
            if (!probe.Contains(point))
                continue;
            if (contact) {
                contact->point = point;
                contact->normal = field.WorldNormal(i * cellX, j * cellZ);
            }
            return true;
        }
    }
    return false;
}

std::optional<CastHit> SweepHeightField(const HeightFieldShape& field, const ConvexShape& probe, Vec3d direction,
    double maxDistance)
{
    if (HeightFieldOverlaps(field, probe, nullptr))
        return std::nullopt;
    const double radius = probe.BoundingRadius();
    const Vec3d centre = field.worldToLocal.Point(probe.Centre());
    const Vec3d d = field.worldToLocal.Vector(direction);
    // Clipping treats the probe as its bounding ball, whose reach differs per local axis when the
    // field is scaled.
    const Vec3d reach { radius * RowLength(field.worldToLocal, 0), radius * RowLength(field.worldToLocal, 1),
        radius * RowLength(field.worldToLocal, 2) };

    double begin = 0.0;
    double end = maxDistance;
    if (!ClipToField(field, centre, d, reach, begin, end))
        return std::nullopt;

    const double thickness = probe.core == ConvexShape::Core::Box
        ? std::min({ probe.half.x, probe.half.y, probe.half.z }) * 2 + probe.margin * 2
        : probe.margin * 2;
    // Half the probe's thickness or half a cell, whichever is smaller: a ball of radius 0.25 over
    // cells of size 1 steps by 0.25. The next line lengthens the step on long paths to keep within
    // kMaxMarchSteps.
    double step = 0.5 * std::max(std::min(thickness, WorldCellSize(field)), 1e-4);
    step = std::max(step, (end - begin) / kMaxMarchSteps);

    CastHit contact;
    auto overlapsAt = [&](double distance) { return HeightFieldOverlaps(field, probe.Moved(direction * distance), &contact); };
    // Every position before `begin` is free, so the first step's bracket may start just before it.
    double free = std::max(0.0, begin - step);
    double at = begin;
    for (;;) {
        if (overlapsAt(at))
            break;
        free = at;
        // Tested after the overlap check, so the end position itself is tried before the sweep
        // gives up.
        if (at >= end)
            return std::nullopt;
        at = std::min(at + step, end);
    }
    double blocked = at;
    CastHit blockedContact = contact;
    // Keeps free clear and blocked overlapping while halving the gap between them; 30 rounds
    // shrink it about a billionfold.
    for (int iteration = 0; iteration < 30; ++iteration) {
        const double middle = 0.5 * (free + blocked);
        if (overlapsAt(middle)) {
            blocked = middle;
            blockedContact = contact;
        } else {
            free = middle;
        }
    }
    // The distance comes from the clear side, so a probe moved that far is not yet in overlap,
    // while point and normal come from the nearest blocked position.
    blockedContact.distance = free;
    return blockedContact;
}

} // namespace engine::detail
