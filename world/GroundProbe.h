#pragma once

#include "foundation/IGroundProbe.h"

#include "engine/math/Vector3.h"

namespace world {

class GroundTile;

// Where the ground lies under a point and what stands there, by physics casts straight down.
// The ground is whatever carries a collider on the ground layer (WorldLayerUtility::GroundLayer);
// the casts use the default ray-cast mask and filter the hits on that layer themselves. The probe
// has no state: the static operations serve the world's own classes, the instance serves the
// placement containers through foundation::IGroundProbe.
class GroundProbe final : public foundation::IGroundProbe {
public:
    // Units above the point at which the snapping ray starts.
    static constexpr float SnapLift = 10.0f;
    // Units above the point at which the searching rays and the sphere cast start.
    static constexpr float SearchLift = 100.0f;

    // Sets the height to the nearest ground below point + SnapLift; 0 when there is none. x and z
    // stay.
    static void SnapToGround(engine::Vector3& position);
    // The ground piece of the nearest ground hit below point + SearchLift, or null.
    static GroundTile* FindFirst(engine::Vector3 point);
    // The ground piece of the highest ground hit (null when that hit carries none, or when no
    // ground is hit); of two hits at one height the nearer stays.
    static GroundTile* FindTopmostTile(engine::Vector3 point);
    // What a sphere of the radius swept down from point + SearchLift meets first, unless that is
    // the ground; null when it meets nothing or the ground.
    static engine::GameObject* FindObstacleAt(engine::Vector3 point, float radius);

    const foundation::IGroundTile* FindTopmost(engine::Vector3 point) override;
    engine::GameObject* FindObstacle(engine::Vector3 point, float radius) override;
};

} // namespace world
