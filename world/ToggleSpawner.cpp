/*
 * Keeps one scene object per id in a map, so spawning a known id moves the existing object instead
 * of adding a second.
 */
#include "world/ToggleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "world/TextConstantsWorld.h"

#include <string>

namespace world {

engine::GameObject& ToggleSpawner::Spawn(int id, engine::Vector3 position, float angle)
{
    // Indexing inserts an empty handle for an unknown id, which the test below then fills; Find
    // searches instead, so a lookup adds nothing.
    engine::Ref<engine::GameObject>& slot = m_spawned[id];
    if (!slot)
        slot = &engine::GameObject::Create(std::string(TextConstants::ToggleObjectName) + std::to_string(id), &transform());
    slot->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0.0f, angle, 0.0f));
    return *slot;
}

engine::Ref<engine::GameObject> ToggleSpawner::Find(int id) const
{
    const auto found = m_spawned.find(id);
    return found == m_spawned.end() ? engine::Ref<engine::GameObject>() : found->second;
}

void ToggleSpawner::SetSpawningEnabled(bool enabled) { gameObject().SetActive(enabled); }

} // namespace world
