#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <span>

namespace engine {
class BoxCollider;
}

namespace board {

// Tests of points against box colliders on the horizontal plane (x and z; height is ignored).
class BoxFootprintMath {
public:
    BoxFootprintMath() = delete;

    using Boxes = std::span<const engine::Ref<engine::BoxCollider>>;

    static float FlatDistanceToBox(engine::Vector3 point, const engine::BoxCollider& box);
    // The least distance above 0.01 to a live box, over `unit` (at least 0.0001); boxes that
    // contain the point do not count. False when none counts or the result is not above 0.01.
    static bool TryNearestBoxDistance(Boxes boxes, engine::Vector3 point, float unit, float& result);
    // Never below 0.0001, also for no points.
    static float FarthestFlatDistance(std::span<const engine::Vector3> points, engine::Vector3 point);
    // True when the point lies past a box's face as seen from `from`, by more than the margin.
    static bool ReachesPast(engine::Vector3 point, engine::Vector3 from, Boxes boxes, float margin);
    // x and z from b towards a by t; y from a.
    static engine::Vector3 LerpFlat(engine::Vector3 a, engine::Vector3 b, float t);
    static engine::Vector3 ScaleFlat(engine::Vector3 v, float t) { return { v.x * t, v.y, v.z * t }; }
};

} // namespace board
