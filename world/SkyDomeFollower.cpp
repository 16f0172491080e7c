#include "world/SkyDomeFollower.h"

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "world/UnitCommandController.h"

namespace world {

void SkyDomeFollower::FixedUpdate()
{
    if (m_units)
        transform().SetPosition(m_units->AvatarPosition());
    transform().SetRotation(
        transform().rotation() * engine::Quaternion::Euler(0.0f, 0.0f, speed * engine::Time::fixedDeltaTime()));
}

} // namespace world
