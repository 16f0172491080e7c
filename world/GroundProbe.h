#pragma once

#include "foundation/placement/IGroundProbe.h"

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace world {

class MapCellObject;

// Where the ground lies under a point and what stands there, by physics casts straight down.
// The ground is whatever carries a collider on the ground layer (WorldLayerUtility::GroundLayer);
// the casts use the default ray-cast mask and filter the hits on that layer themselves, by the
// layer of the hit's object (the rigidbody's when the collider has one). No state.
class GroundProbe {
public:
    GroundProbe() = delete;

    // Units above the point at which the snapping ray starts.
    static constexpr float SnapLift = 10.0f;
    // Units above the point at which the searching rays and the sphere cast start.
    static constexpr float SearchLift = 100.0f;

    // Sets the height to the nearest ground below point + SnapLift; 0 when there is none. x and z
    // stay.
    static void SnapToGround(engine::Vector3& position);
    // The map cell object on (or above) the first ground hit in the order the cast returns them,
    // below point + SearchLift; null when that hit carries none, or when no ground is hit.
    static MapCellObject* FindFirst(engine::Vector3 point);
    // The map cell object of the highest ground hit (null when that hit carries none, or when no
    // ground is hit); of two hits at one height the earlier stays.
    static MapCellObject* FindTopmost(engine::Vector3 point);
    // What a sphere of the radius swept down from point + SearchLift meets first, unless that is
    // the ground; null when it meets nothing or the ground.
    static engine::GameObject* FindObstacle(engine::Vector3 point, float radius);
};

// The probe as the placement containers see it (foundation::IGroundProbe).
class GroundProbeService final : public foundation::IGroundProbe {
public:
    const foundation::IGroundTile* FindTopmost(engine::Vector3 point) override;
    engine::GameObject* FindObstacle(engine::Vector3 point, float radius) override;
};

} // namespace world
