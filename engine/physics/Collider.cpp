/*
 * Ties colliders to the physics world and maintains their cached world shapes. Enabling adds a
 * collider to the world and disabling removes it; a non-negative registryIndex means it is
 * registered. While registered, changes are reported to the world and worldShape asks the world
 * for the shape; otherwise worldShape validates and rebuilds the collider's own cache.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>

namespace engine {

Collider::Collider() = default;

Collider::~Collider()
{
    // A collider destroyed while still registered must leave the world, which would otherwise go
    // on referring to a dead object.
    if (m_registration->registryIndex >= 0)
        detail::PhysicsWorld::Instance().Remove(*this, false);
}

void Collider::OnEnable() { detail::PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { detail::PhysicsWorld::Instance().Remove(*this); }

void Collider::TransformChanged() { detail::PhysicsWorld::Instance().MarkDirty(*this); }

Bounds Collider::bounds() const { return worldShape().bounds; }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const detail::Vec3d direction = detail::Vec3d(ray.direction).Normalized();
    // The negated comparison rejects a NaN distance as well as a negative one. On every failing
    // path hit is left untouched.
    if (direction.LengthSquared() == 0 || !(maxDistance >= 0))
        return false;
    auto found = detail::Raycast(worldShape(), detail::Vec3d(ray.origin), direction, maxDistance);
    if (!found)
        return false;
    hit = detail::MakeHit(*found, const_cast<Collider&>(*this));
    return true;
}

void Collider::SetIsTrigger(bool trigger)
{
    m_isTrigger = trigger;
    // An unregistered collider only stores the flag; there is no world entry to update.
    if (m_registration->registryIndex >= 0)
        detail::PhysicsWorld::Instance().SetTrigger(*this, trigger);
}

void Collider::ShapeChanged()
{
    // Set whether or not the collider is registered, because worldShape relies on it once the
    // collider is outside the world.
    m_registration->stale = true;
    if (m_registration->registryIndex >= 0)
        detail::PhysicsWorld::Instance().MarkDirty(*this);
}

void Collider::RebuildShape() const
{
    detail::WorldShape& shape = m_registration->shape;
    // Cleared first so that nothing from the previous build remains in parts the subclass does not
    // fill. The bounds come last, since they are computed from the finished shape.
    shape = {};
    BuildWorldShape(shape);
    shape.bounds = shape.isHeightField ? shape.field.WorldBounds() : shape.convex.WorldBounds();
}

const detail::WorldShape& Collider::worldShape() const
{
    if (m_registration->registryIndex >= 0)
        return detail::PhysicsWorld::Instance().ShapeOf(*this);
    // A rebuild is due after a setting change, a transform change or, for height fields only, a
    // change of the source data. stale starts out true, so the first call builds whatever the
    // counters say.
    if (m_registration->stale || m_registration->builtAt != transform().changeCount()
        || (m_registration->shape.isHeightField && m_registration->cachedSource != SourceStamp())) {
        RebuildShape();
        m_registration->builtAt = transform().changeCount();
        m_registration->cachedSource = SourceStamp();
        m_registration->stale = false;
    }
    return m_registration->shape;
}

Vector3 Collider::WorldPoint(Vector3 local) const { return transform().TransformPoint(local); }

Quaternion Collider::WorldRotation() const { return transform().rotation(); }

Vector3 Collider::WorldScale() const
{
    const Vector3 scale = transform().lossyScale();
    // A mirrored axis keeps its size but loses its sign: (-2, 1, 1) becomes (2, 1, 1), so shape
    // builders get no negative extents from scale.
    return { std::abs(scale.x), std::abs(scale.y), std::abs(scale.z) };
}

} // namespace engine
