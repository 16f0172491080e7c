#include "world/WorldUtility.h"

#include "foundation/PositionKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace world {

int WorldUtility::PositionKey(float x, float z)
{
    return foundation::PositionKey::Of(x, z);
}

void WorldUtility::DestroyGameObject(engine::Component& component)
{
    engine::Object::Destroy(component.gameObject());
}

void WorldUtility::Hide(engine::Component& component)
{
    component.transform().SetPosition(engine::Vector3::zero());
    component.gameObject().SetActive(false);
}

} // namespace world
