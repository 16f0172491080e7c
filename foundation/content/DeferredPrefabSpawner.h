#pragma once

#include "foundation/content/IPrefabInstantiator.h"
#include "foundation/content/IPrefabSource.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace foundation {

// Makes one prefab out of the content once every bundle is loaded (StatusEvents::AllLoaded),
// through the instantiator so that the copy is injected, and keeps the copy. It listens from
// its construction until it is destroyed. A later announcement while the copy lives makes no second
// one. Main thread only.
class DeferredPrefabSpawner {
public:
    DeferredPrefabSpawner(IPrefabSource& content, IPrefabInstantiator& instantiator);
    DeferredPrefabSpawner(const DeferredPrefabSpawner&) = delete;
    DeferredPrefabSpawner& operator=(const DeferredPrefabSpawner&) = delete;

    const std::string& PrefabName() const { return m_prefabName; }

    // The copy's root, empty before the content is loaded (or when the prefab is missing).
    const engine::Ref<engine::GameObject>& Spawned() const { return m_spawned; }
    // The first T in the copy, inactive parts included; null when there is none.
    template<typename T>
    T* SpawnedComponent() const
    {
        return m_spawned ? m_spawned->GetComponentInChildren<T>(true) : nullptr;
    }

private:
    void OnAllLoaded();

    IPrefabSource& m_content;
    IPrefabInstantiator& m_instantiator;
    std::string m_prefabName;
    engine::Subscription m_allLoaded;
    engine::Ref<engine::GameObject> m_spawned;
};

} // namespace foundation
