/*
 * Measures points against boxes by taking them into each box's local space, where a turned box
 * becomes axis-aligned and plain comparisons of x and z are enough. Distances are taken back to
 * world space before they are measured, while ReachesPast compares in local units throughout. Dead
 * references in a list of boxes are skipped. Small floors on lengths and divisors keep the
 * divisions away from zero.
 */
#include "board/BoxFootprintMath.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace board {

namespace {

float FlatLength(float x, float z) { return std::sqrt(x * x + z * z); }

} // namespace

// Finds the nearest point of the box by clamping in local space. For an unturned, unscaled box of
// size 2 at the origin and the point (4, 7, 0), x is clamped from 4 to 1 and the distance is 3.
float BoxFootprintMath::FlatDistanceToBox(engine::Vector3 point, const engine::BoxCollider& box)
{
    const engine::Transform& transform = box.transform();
    const engine::Vector3 centre = transform.TransformPoint(box.center());
    // Lifts the point to the height of the box's centre, so that its own height adds nothing to
    // the result.
    const engine::Vector3 level { point.x, centre.y, point.z };
    engine::Vector3 local = transform.InverseTransformPoint(level) - box.center();
    const engine::Vector3 half = box.size() * 0.5f;
    local.x = std::clamp(local.x, -half.x, half.x);
    local.y = std::clamp(local.y, -half.y, half.y);
    local.z = std::clamp(local.z, -half.z, half.z);
    const engine::Vector3 nearest = transform.TransformPoint(local + box.center());
    return FlatLength(nearest.x - point.x, nearest.z - point.z);
}

bool BoxFootprintMath::TryNearestBoxDistance(Boxes boxes, engine::Vector3 point, float unit, float& result)
{
    result = 0.0f;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const auto& box : boxes) {
        if (!box)
            continue;
        const float distance = FlatDistanceToBox(point, *box);
        // A point inside a box has a distance of about 0; skipping it lets a farther box decide.
        if (distance > 0.01f && distance < best) {
            best = distance;
            found = true;
        }
    }
    if (!found)
        return false;
    // The limit of 0.01 applies again after the division. A distance of 0.5 over a unit of 100
    // gives 0.005, so the call returns false although result holds 0.005.
    result = best / std::max(unit, 0.0001f);
    return result > 0.01f;
}

float BoxFootprintMath::FarthestFlatDistance(std::span<const engine::Vector3> points, engine::Vector3 point)
{
    float farthest = 0.0001f;
    for (const engine::Vector3& other : points)
        farthest = std::max(farthest, FlatLength(other.x - point.x, other.z - point.z));
    return farthest;
}

// Looks along the line from `from` to the box's centre. The near face lies at minus the box's half
// extent on that line, and the point must be beyond it by more than the margin. With half extents
// of 1, `from` at x = -5 and a margin of 0.2, a point passes once its x is above -0.8. Sideways
// offset plays no part, and the first box that passes settles the answer.
bool BoxFootprintMath::ReachesPast(engine::Vector3 point, engine::Vector3 from, Boxes boxes, float margin)
{
    margin = std::max(margin, 0.0f);
    for (const auto& box : boxes) {
        if (!box)
            continue;
        const engine::Transform& transform = box->transform();
        const engine::Vector3 half = box->size() * 0.5f;
        const engine::Vector3 p = transform.InverseTransformPoint(point) - box->center();
        const engine::Vector3 fromLocal = transform.InverseTransformPoint(from) - box->center();
        float dx = -fromLocal.x;
        float dz = -fromLocal.z;
        // With `from` practically on the centre there is no direction to take, so the local x axis
        // is used, signed by the side the box's centre is offset to.
        if (dx * dx + dz * dz < 0.0001f) {
            dx = box->center().x < 0.0f ? -1.0f : 1.0f;
            dz = 0.0f;
        }
        const float length = FlatLength(dx, dz);
        if (length > 0.00001f) {
            dx /= length;
            dz /= length;
        } else {
            dx = dz = 0.0f;
        }
        const float along = p.x * dx + p.z * dz;
        if (along > margin - (std::abs(half.z * dz) + std::abs(half.x * dx)))
            return true;
    }
    return false;
}

// t is not clamped: 0 gives b, 1 gives a, and values above 1 run on beyond a.
engine::Vector3 BoxFootprintMath::LerpFlat(engine::Vector3 a, engine::Vector3 b, float t)
{
    return { b.x + (a.x - b.x) * t, a.y, b.z + (a.z - b.z) * t };
}

} // namespace board
