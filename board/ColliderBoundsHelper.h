#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace board {

// Names a set of colliders and answers point and footprint questions about them on the
// horizontal plane (x and z; height is ignored). The board uses it for clip areas and to see
// which cells an object covers.
class ColliderBoundsHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool includeChildren = false;

    // The list when it names any collider; else the object's (and, with includeChildren, its
    // children's, inactive ones included) colliders. Only live ones.
    std::vector<engine::Collider*> GetColliders() const;

    // An enabled collider's world bounds contain the point.
    bool ContainsPoint(engine::Vector3 point) const;
    bool ContainsPointFlat(engine::Vector3 point) const;
    static bool ColliderContainsFlat(const engine::Collider& collider, engine::Vector3 point);
    // The world bounds of every live collider grown to contain each other; false (empty bounds)
    // without one.
    bool TryGetBounds(engine::Bounds& bounds) const;
    // The first sphere or box of the set decides the footprint; else the combined bounds.
    bool TryGetFootprint(engine::Vector3& centre, float& halfX, float& halfZ, bool& circular) const;
    void DisableColliders() const;

    static float MaxAbsScale(const engine::Transform& transform);
    static engine::Vector3 AbsVector(engine::Vector3 v);
};

} // namespace board
