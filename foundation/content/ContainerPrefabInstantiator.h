#pragma once

#include "foundation/content/IPrefabInstantiator.h"

namespace engine {
class Container;
}

namespace foundation {

// Prefab copies made through the scene's container, so that their components are injected
// before they wake. Game classes hold the IPrefabInstantiator; only this adapter knows the
// container.
class ContainerPrefabInstantiator final : public IPrefabInstantiator {
public:
    explicit ContainerPrefabInstantiator(engine::Container& container)
        : m_container(container)
    {
    }

    engine::GameObject* InstantiatePrefab(const engine::GameObject& prefab,
        engine::Transform* parent = nullptr) override;

private:
    engine::Container& m_container;
};

} // namespace foundation
