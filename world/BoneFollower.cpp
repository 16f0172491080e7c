/*
 * Copies a bone's world pose onto the object, on Init and again in each late update.
 */
#include "world/BoneFollower.h"

#include "engine/core/Transform.h"

namespace world {

void BoneFollower::Init(engine::Transform* bone, int type, int side, bool second)
{
    target = bone;
    unitType = type;
    ownSide = side;
    secondHand = second;
    // Placed at once, so the model need not wait for the next late update.
    SnapToTarget();
}

void BoneFollower::SnapToTarget()
{
    if (!target)
        return;
    transform().SetPositionAndRotation(target->position(), target->rotation());
    transform().SetLocalScale(engine::Vector3::one());
}

} // namespace world
