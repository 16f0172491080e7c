#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a query met a collider. The pointers are valid until the collider or its object is
// destroyed; use the hit within the frame that made it.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    // From the query's origin, in world units (for a cast: how far the shape travelled).
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The collider's attached rigidbody, or null.
    Rigidbody* rigidbody = nullptr;

    // The rigidbody's transform when the collider has one, else the collider's; null for an empty hit.
    Transform* transform() const;
};

} // namespace engine
