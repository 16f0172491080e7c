/*
 * Moves its object in one step onto the position given.
 */
#include "world/AreaFollower.h"

#include "engine/core/Transform.h"

namespace world {

void AreaFollower::FollowTarget(engine::Vector3 target) { transform().SetPosition(target); }

} // namespace world
