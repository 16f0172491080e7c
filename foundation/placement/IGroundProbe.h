#pragma once

#include "foundation/placement/IGroundTile.h"

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace foundation {

// Looks at the ground under a point, from high above it. The world implements it with physics
// casts onto the ground layer. The results are valid within the frame that asked.
class IGroundProbe {
public:
    // The ground piece of the highest ground hit straight below the point, or null.
    virtual const IGroundTile* FindTopmost(engine::Vector3 point) = 0;
    // What a downward sweep of the radius meets first, unless that is the ground; null when it
    // meets nothing or only the ground.
    virtual engine::GameObject* FindObstacle(engine::Vector3 point, float radius) = 0;

protected:
    ~IGroundProbe() = default;
};

} // namespace foundation
