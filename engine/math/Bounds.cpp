#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    // Slab test: the ray is inside the box where it is inside all three axis slabs at once.
    const Vector3 low = min();
    const Vector3 high = max();
    float enter = 0.0f;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this slab: either always inside it or never.
            if (origin < low[axis] || origin > high[axis])
                return false;
            continue;
        }
        float near = (low[axis] - origin) / direction;
        float far = (high[axis] - origin) / direction;
        if (near > far)
            std::swap(near, far);
        enter = Mathf::Max(enter, near);
        exit = Mathf::Min(exit, far);
        if (enter > exit)
            return false;
    }
    distance = enter;
    return true;
}

} // namespace engine
