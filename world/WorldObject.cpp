#include "world/WorldObject.h"

#include "world/GroundProbe.h"
#include "world/WorldUtility.h"

#include "engine/core/Transform.h"

namespace world {

void WorldObject::ReturnToPool()
{
    ResetForPool();
    WorldUtility::Hide(*this);
}

void WorldObject::PlaceOnGround(engine::Vector3 position)
{
    GroundProbe::SnapToGround(position);
    transform().SetPosition(position);
}

} // namespace world
