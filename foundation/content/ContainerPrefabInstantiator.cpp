#include "foundation/content/ContainerPrefabInstantiator.h"

#include "engine/di/Container.h"

namespace foundation {

engine::GameObject* ContainerPrefabInstantiator::InstantiatePrefab(const engine::GameObject& prefab,
    engine::Transform* parent)
{
    try {
        return &m_container.InstantiatePrefab(prefab, parent);
    } catch (const engine::ResolveError&) {
        // The container has logged what it could not resolve and destroyed the copy.
        return nullptr;
    }
}

} // namespace foundation
