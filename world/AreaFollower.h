#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace world {

// A scene object that keeps to the avatar while the avatar is in the first area; the world scene
// binds five of them under the anchor identifiers.
class AreaFollower final : public engine::Behaviour {
public:
    // Moves the object onto the target position.
    void FollowTarget(engine::Vector3 target);
};

} // namespace world
