/*
 * Answers point, bounds and footprint questions for a set of colliders that GetColliders gathers
 * anew on each call, so changes to the list or the object's components take effect at once.
 * Spheres and boxes are worked out from their own shape, other colliders from their world bounds.
 * Only ContainsPoint asks whether a collider is enabled.
 */
#include "board/ColliderBoundsHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

float FlatDistance(engine::Vector3 a, engine::Vector3 b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

std::vector<engine::Collider*> ColliderBoundsHelper::GetColliders() const
{
    std::vector<engine::Collider*> result;
    for (const auto& collider : colliders) {
        if (collider)
            result.push_back(collider.get());
    }
    // Tests the list itself, not the live result: a list whose colliders are all gone gives an
    // empty set and does not fall back to the object's own colliders.
    if (!colliders.empty())
        return result;
    if (includeChildren)
        return gameObject().GetComponentsInChildren<engine::Collider>(true);
    return gameObject().GetComponents<engine::Collider>();
}

bool ColliderBoundsHelper::ContainsPoint(engine::Vector3 point) const
{
    for (const engine::Collider* collider : GetColliders()) {
        if (collider->enabled() && collider->bounds().Contains(point))
            return true;
    }
    return false;
}

// Unlike ContainsPoint, this does not skip disabled colliders, so a sphere or box still answers
// after DisableColliders.
bool ColliderBoundsHelper::ContainsPointFlat(engine::Vector3 point) const
{
    for (const engine::Collider* collider : GetColliders()) {
        if (ColliderContainsFlat(*collider, point))
            return true;
    }
    return false;
}

bool ColliderBoundsHelper::ColliderContainsFlat(const engine::Collider& collider, engine::Vector3 point)
{
    const engine::Transform& transform = collider.transform();
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        const engine::Vector3 centre = transform.TransformPoint(sphere->center());
        // The largest scale axis sizes the sphere: a radius of 0.5 under a scale of (1, -3, 2)
        // reaches 1.5. The edge itself counts as inside.
        return FlatDistance(point, centre) <= sphere->radius() * MaxAbsScale(transform);
    }
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        // The inverse transform already removes position, rotation and scale, so the box's
        // unscaled size is the right measure here.
        const engine::Vector3 local = transform.InverseTransformPoint(point) - box->center();
        return std::abs(local.x) <= box->size().x * 0.5f && std::abs(local.z) <= box->size().z * 0.5f;
    }
    const engine::Bounds bounds = collider.bounds();
    // World bounds are axis-aligned, so for a turned collider this area can be larger than the
    // shape itself.
    return point.x >= bounds.center.x - bounds.extents.x && point.x <= bounds.center.x + bounds.extents.x
        && point.z >= bounds.center.z - bounds.extents.z && point.z <= bounds.center.z + bounds.extents.z;
}

bool ColliderBoundsHelper::TryGetBounds(engine::Bounds& bounds) const
{
    bounds = engine::Bounds();
    bool any = false;
    for (const engine::Collider* collider : GetColliders()) {
        // The first bounds replace the empty start value. Growing from that value instead would
        // pull the world origin into the result.
        if (!any)
            bounds = collider->bounds();
        else
            bounds.Encapsulate(collider->bounds());
        any = true;
    }
    return any;
}

// The outputs are written even when the result is false: with no collider they hold the object's
// position and zero extents. The half sizes run along the collider's own axes for a box, but along
// the world axes for combined bounds.
bool ColliderBoundsHelper::TryGetFootprint(engine::Vector3& centre, float& halfX, float& halfZ, bool& circular) const
{
    centre = transform().position();
    halfX = 0.0f;
    halfZ = 0.0f;
    circular = true;
    for (const engine::Collider* collider : GetColliders()) {
        const engine::Transform& own = collider->transform();
        if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) {
            centre = own.TransformPoint(sphere->center());
            halfX = halfZ = sphere->radius() * MaxAbsScale(own);
            circular = true;
            // A sphere too small to count ends the search with false; later colliders and the
            // combined bounds are not tried. The same holds for a box below.
            return halfX > 0.01f;
        }
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
            const engine::Vector3 scale = own.lossyScale();
            centre = own.TransformPoint(box->center());
            // Absolute scale keeps a mirrored box positive: a size of 2 under a scale of -1.5
            // gives a half extent of 1.5.
            halfX = std::abs(scale.x) * box->size().x * 0.5f;
            halfZ = std::abs(scale.z) * box->size().z * 0.5f;
            circular = false;
            return halfX > 0.01f && halfZ > 0.01f;
        }
    }
    engine::Bounds bounds;
    circular = false;
    if (!TryGetBounds(bounds))
        return false;
    centre = bounds.center;
    halfX = bounds.extents.x;
    halfZ = bounds.extents.z;
    return true;
}

void ColliderBoundsHelper::DisableColliders() const
{
    for (engine::Collider* collider : GetColliders())
        collider->SetEnabled(false);
}

float ColliderBoundsHelper::MaxAbsScale(const engine::Transform& transform)
{
    // lossyScale includes the scale of the parents, and taking absolute values first lets a
    // mirrored axis win by its size.
    const engine::Vector3 scale = AbsVector(transform.lossyScale());
    return std::max({ scale.x, scale.y, scale.z });
}

engine::Vector3 ColliderBoundsHelper::AbsVector(engine::Vector3 v)
{
    return { std::abs(v.x), std::abs(v.y), std::abs(v.z) };
}

} // namespace board
