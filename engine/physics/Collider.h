#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/detail/Shape.h"

#include <cstdint>

namespace engine {

class Rigidbody;
struct RaycastHit;

namespace detail {
class PhysicsWorld;
}

// A shape that the physics queries see while the collider is enabled and its object active in
// the scene. It lies on its game object's layer. Shapes follow their transform with the
// transform's position, rotation and lossy scale; a parent's non-uniform scale under a rotated
// child (a skew) is fitted as the box of the lossy scale, since a skewed box is not a box.
// Queries read a cached world shape, rebuilt when a setting changed or the transform's change
// count moved on since it was built; while registered, the collider watches its transform, so
// that a query never looks at the colliders that stayed put.
class Collider : public Behaviour, private TransformWatcher {
public:
    Collider();
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter and OnTriggerExit) instead of blocking; queries
    // see triggers as Physics::queriesHitTriggers or their QueryTriggerInteraction says.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);

    // The world axis-aligned box around the shape.
    Bounds bounds() const;
    // The rigidbody on this object or on the nearest parent that has one; null without.
    Rigidbody* attachedRigidbody() const;

    // A ray against this collider alone, whatever its layer, trigger flag or enabled state. A
    // ray that starts inside does not hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape in world space; for the physics queries.
    const detail::WorldShape& worldShape() const;

protected:
    virtual void BuildWorldShape(detail::WorldShape& shape) const = 0;
    // A stamp of data the shape reads besides the collider's own settings (a height field's
    // samples); the cache is rebuilt when it changes.
    virtual std::uint64_t SourceStamp() const { return 0; }
    // Subclasses call this when a setting that shapes the collider changes.
    void ShapeChanged();

    // Helpers for the convex shapes: a local point and the local axes in world space.
    Vector3 WorldPoint(Vector3 local) const;
    Quaternion WorldRotation() const;
    Vector3 WorldScale() const;

private:
    friend class detail::PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    void TransformChanged() final;
    // Builds m_shape from the transform as it is now.
    void RebuildShape() const;

    bool m_isTrigger = false;
    // Not copied: a copy is registered when its own object enables it, and builds its own shape.
    struct Registration {
        int registryIndex = -1;
        // The cache check of a collider outside the physics world; the world keeps its own.
        std::uint64_t builtAt = 0; // the transform's change count then
        bool stale = true;
        std::uint64_t cachedSource = 0;
        detail::WorldShape shape;
    };
    mutable Transient<Registration> m_registration;
};

} // namespace engine
