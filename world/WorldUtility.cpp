/*
 * Forwards both helpers to the engine and to the shared position key.
 */
#include "world/WorldUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/placement/PositionKey.h"

namespace world {

void WorldUtility::DestroyGameObject(engine::Component& component)
{
    // The whole game object goes, including its other components.
    engine::Object::Destroy(component.gameObject());
}

std::int64_t WorldUtility::PositionKey(float x, float z)
{
    return foundation::PositionKey::Of(x, z);
}

} // namespace world
