#include "world/WorldUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace world {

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
