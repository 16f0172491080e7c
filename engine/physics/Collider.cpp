#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>

namespace engine {

Collider::Collider() = default;

// A copy has the settings; it is registered when its own object enables it.
Collider::Collider(const Collider& other)
    : Behaviour(other)
    , TransformWatcher()
    , m_isTrigger(other.m_isTrigger)
{
}

Collider::~Collider()
{
    if (m_registryIndex >= 0)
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
    if (m_registryIndex >= 0)
        detail::PhysicsWorld::Instance().SetTrigger(*this, trigger);
}

void Collider::ShapeChanged()
{
    m_stale = true;
    if (m_registryIndex >= 0)
        detail::PhysicsWorld::Instance().MarkDirty(*this);
}

void Collider::RebuildShape() const
{
    m_shape = {};
    BuildWorldShape(m_shape);
    m_shape.bounds = m_shape.isHeightField ? m_shape.field.WorldBounds() : m_shape.convex.WorldBounds();
}

const detail::WorldShape& Collider::worldShape() const
{
    if (m_registryIndex >= 0)
        return detail::PhysicsWorld::Instance().ShapeOf(*this);
    if (m_stale || m_builtAt != transform().changeCount()
        || (m_shape.isHeightField && m_cachedSource != SourceStamp())) {
        RebuildShape();
        m_builtAt = transform().changeCount();
        m_cachedSource = SourceStamp();
        m_stale = false;
    }
    return m_shape;
}

Vector3 Collider::WorldPoint(Vector3 local) const { return transform().TransformPoint(local); }

Quaternion Collider::WorldRotation() const { return transform().rotation(); }

Vector3 Collider::WorldScale() const
{
    const Vector3 scale = transform().lossyScale();
    return { std::abs(scale.x), std::abs(scale.y), std::abs(scale.z) };
}

} // namespace engine
