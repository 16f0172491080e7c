/*
 * Init stores the bone and the owner's values, then snaps at once, so the model is in place before
 * its first LateUpdate.
 */
#include "board/BoneFollower.h"

#include "engine/core/Transform.h"

namespace board {

void BoneFollower::Init(engine::Transform* bone, int a, int b, bool value)
{
    target = bone;
    first = a;
    second = b;
    flag = value;
    SnapToTarget();
}

void BoneFollower::SnapToTarget()
{
    if (!target)
        return;
    transform().SetPositionAndRotation(target->position(), target->rotation());
    transform().SetLocalScale(engine::Vector3::one());
}

} // namespace board
