#include "engine/physics/detail/Gjk.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// A vertex of the Minkowski difference A - B with the two support points that made it.
struct Vertex {
    Vec3d w;
    Vec3d a;
    Vec3d b;
};

struct Simplex {
    Vertex vertices[4];
    double weights[4] = {};
    int count = 0;
};

Vertex SupportOfDifference(const ConvexShape& a, const ConvexShape& b, Vec3d direction)
{
    const Vec3d onA = a.Support(direction);
    const Vec3d onB = b.Support(-direction);
    return { onA - onB, onA, onB };
}

// Closest point to the origin on segment pq; weights for p and q.
void ClosestOnSegment(Vec3d p, Vec3d q, double (&weights)[2])
{
    const Vec3d pq = q - p;
    const double length = Vec3d::Dot(pq, pq);
    double t = length > 0 ? -Vec3d::Dot(p, pq) / length : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    weights[0] = 1.0 - t;
    weights[1] = t;
}

// Closest point to the origin on triangle abc by its Voronoi regions; a vertex or edge region
// leaves exact zeros in the weights of the unused vertices.
void ClosestOnTriangle(Vec3d a, Vec3d b, Vec3d c, double (&weights)[3])
{
    const Vec3d ab = b - a;
    const Vec3d ac = c - a;
    const Vec3d ap = -a;
    const double d1 = Vec3d::Dot(ab, ap);
    const double d2 = Vec3d::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        weights[0] = 1, weights[1] = 0, weights[2] = 0;
        return;
    }
    const Vec3d bp = -b;
    const double d3 = Vec3d::Dot(ab, bp);
    const double d4 = Vec3d::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        weights[0] = 0, weights[1] = 1, weights[2] = 0;
        return;
    }
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const double v = d1 / (d1 - d3);
        weights[0] = 1 - v, weights[1] = v, weights[2] = 0;
        return;
    }
    const Vec3d cp = -c;
    const double d5 = Vec3d::Dot(ab, cp);
    const double d6 = Vec3d::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        weights[0] = 0, weights[1] = 0, weights[2] = 1;
        return;
    }
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const double w = d2 / (d2 - d6);
        weights[0] = 1 - w, weights[1] = 0, weights[2] = w;
        return;
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        weights[0] = 0, weights[1] = 1 - w, weights[2] = w;
        return;
    }
    const double denominator = va + vb + vc;
    if (!(std::abs(denominator) > 0)) {
        // A degenerate triangle: fall back to its longest edge.
        double edge[2];
        ClosestOnSegment(a, b, edge);
        weights[0] = edge[0], weights[1] = edge[1], weights[2] = 0;
        return;
    }
    const double v = vb / denominator;
    const double w = vc / denominator;
    weights[0] = 1 - v - w, weights[1] = v, weights[2] = w;
}

Vec3d Combine(const Simplex& simplex)
{
    Vec3d point;
    for (int i = 0; i < simplex.count; ++i)
        point += simplex.vertices[i].w * simplex.weights[i];
    return point;
}

// Drops the vertices whose weight is zero.
void Reduce(Simplex& simplex)
{
    int kept = 0;
    for (int i = 0; i < simplex.count; ++i) {
        if (simplex.weights[i] > 0) {
            simplex.vertices[kept] = simplex.vertices[i];
            simplex.weights[kept] = simplex.weights[i];
            ++kept;
        }
    }
    simplex.count = kept;
}

void SolveTriangle(Simplex& simplex, const int (&indices)[3], Simplex& out)
{
    double weights[3];
    ClosestOnTriangle(simplex.vertices[indices[0]].w, simplex.vertices[indices[1]].w,
        simplex.vertices[indices[2]].w, weights);
    out.count = 3;
    for (int i = 0; i < 3; ++i) {
        out.vertices[i] = simplex.vertices[indices[i]];
        out.weights[i] = weights[i];
    }
}

// Sets the simplex to the smallest sub-simplex holding the point nearest the origin. Returns
// false when the origin lies inside a tetrahedron (the shapes overlap).
bool Solve(Simplex& simplex)
{
    switch (simplex.count) {
    case 1:
        simplex.weights[0] = 1;
        return true;
    case 2: {
        double weights[2];
        ClosestOnSegment(simplex.vertices[0].w, simplex.vertices[1].w, weights);
        simplex.weights[0] = weights[0];
        simplex.weights[1] = weights[1];
        Reduce(simplex);
        return true;
    }
    case 3: {
        Simplex solved;
        SolveTriangle(simplex, { 0, 1, 2 }, solved);
        simplex = solved;
        Reduce(simplex);
        return true;
    }
    default: {
        static constexpr int faces[4][4] = { { 0, 1, 2, 3 }, { 0, 2, 3, 1 }, { 0, 3, 1, 2 }, { 1, 3, 2, 0 } };
        bool outsideAny = false;
        double best = INFINITY;
        Simplex bestSimplex;
        for (const auto& face : faces) {
            const Vec3d p = simplex.vertices[face[0]].w;
            const Vec3d normal = Vec3d::Cross(simplex.vertices[face[1]].w - p, simplex.vertices[face[2]].w - p);
            const double originSide = Vec3d::Dot(-p, normal);
            const double oppositeSide = Vec3d::Dot(simplex.vertices[face[3]].w - p, normal);
            // A flat tetrahedron has no inside: every face is a candidate.
            const bool degenerate = std::abs(oppositeSide) <= 1e-12 * normal.Length() * (p.Length() + 1e-300);
            if (!degenerate && originSide * oppositeSide >= 0)
                continue;
            outsideAny = true;
            Simplex candidate;
            SolveTriangle(simplex, { face[0], face[1], face[2] }, candidate);
            const double distance = Combine(candidate).LengthSquared();
            if (distance < best) {
                best = distance;
                bestSimplex = candidate;
            }
        }
        if (!outsideAny)
            return false;
        simplex = bestSimplex;
        Reduce(simplex);
        return true;
    }
    }
}

} // namespace

ClosestPoints CoreDistance(const ConvexShape& a, const ConvexShape& b)
{
    Vec3d direction = b.Centre() - a.Centre();
    if (direction.LengthSquared() < 1e-24)
        direction = { 1, 0, 0 };

    Simplex simplex;
    simplex.vertices[0] = SupportOfDifference(a, b, -direction);
    simplex.weights[0] = 1;
    simplex.count = 1;
    Vec3d closest = simplex.vertices[0].w;
    Simplex best = simplex;
    double bestLength = closest.LengthSquared();

    const double scale = a.BoundingRadius() + b.BoundingRadius() + (a.Centre() - b.Centre()).Length() + 1e-9;
    const double touching = 1e-20 * scale * scale;
    for (int iteration = 0; iteration < 64 && bestLength > touching; ++iteration) {
        const Vertex next = SupportOfDifference(a, b, -closest);
        // No support point lies further towards the origin than the current one: converged.
        if (bestLength - Vec3d::Dot(closest, next.w) <= 1e-12 * bestLength)
            break;
        bool repeated = false;
        for (int i = 0; i < simplex.count; ++i)
            repeated = repeated || (simplex.vertices[i].w - next.w).LengthSquared() <= touching;
        if (repeated)
            break;
        simplex.vertices[simplex.count++] = next;
        if (!Solve(simplex))
            return { 0.0, {}, {} };
        closest = Combine(simplex);
        const double length = closest.LengthSquared();
        if (length >= bestLength)
            break; // no progress: rounding has taken over
        bestLength = length;
        best = simplex;
    }
    if (bestLength <= touching)
        return { 0.0, {}, {} };

    ClosestPoints result;
    for (int i = 0; i < best.count; ++i) {
        result.onA += best.vertices[i].a * best.weights[i];
        result.onB += best.vertices[i].b * best.weights[i];
    }
    result.distance = std::sqrt(bestLength);
    return result;
}

std::optional<CastHit> ConvexSweep(const ConvexShape& moving, Vec3d direction, double maxDistance,
    const ConvexShape& target)
{
    const double margins = moving.margin + target.margin;
    const double scale = 1.0 + moving.BoundingRadius() + target.BoundingRadius();
    // Face contacts close the gap at once; a tangent contact halves the remaining way per step,
    // so stop on a tiny step as well as on a tiny gap.
    const double gapTolerance = 1e-9 * scale;
    const double stepTolerance = 1e-7 * scale;
    double travelled = 0.0;
    Vec3d normal; // from the probe towards the target
    ClosestPoints closest;
    bool touching = false;
    for (int iteration = 0; iteration < 64 && !touching; ++iteration) {
        closest = CoreDistance(moving.Moved(direction * travelled), target);
        const double gap = closest.distance - margins;
        if (iteration == 0 && gap < 0)
            return std::nullopt;
        if (closest.distance > 0)
            normal = (closest.onB - closest.onA) / closest.distance;
        if (gap <= gapTolerance) {
            touching = true;
            break;
        }
        const double speed = Vec3d::Dot(direction, normal);
        if (speed <= 1e-12)
            return std::nullopt;
        const double step = gap / speed;
        travelled += step;
        if (travelled > maxDistance)
            return std::nullopt;
        touching = step <= stepTolerance;
    }
    if (!touching || normal.LengthSquared() == 0)
        return std::nullopt;
    CastHit hit;
    hit.distance = travelled;
    hit.normal = -normal;
    // With both margins zero the cores touch and the witness is unreliable; the probe's last
    // support point towards the target is the contact then.
    hit.point = closest.distance > 0 ? closest.onB - normal * target.margin
                                     : moving.Moved(direction * travelled).Support(normal) + normal * moving.margin;
    return hit;
}

} // namespace engine::detail
