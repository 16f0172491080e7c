/*
 * Each fixed step moves the sky onto the avatar and adds a small turn to its current rotation;
 * without units it turns where it stands.
 */
#include "world/SkyDomeFollower.h"

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "world/UnitCommandController.h"

namespace world {

void SkyDomeFollower::FixedUpdate() { FollowAndTurn(transform(), m_units, speed); }

void SkyDomeFollower::FollowAndTurn(engine::Transform& sky, const UnitCommandController* units, float speed)
{
    if (units)
        sky.SetPosition(units->AvatarPosition());
    // With a 0.02 s step, 0.005 radians a second gives about 0.0057 degrees.
    const float degrees = speed * engine::Time::fixedDeltaTime() * engine::Mathf::Rad2Deg;
    sky.SetRotation(sky.rotation() * engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

} // namespace world
