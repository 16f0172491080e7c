#include "foundation/content/DeferredPrefabSpawner.h"

#include "foundation/content/StatusEvents.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Log.h"

namespace foundation {

DeferredPrefabSpawner::DeferredPrefabSpawner(IPrefabSource& content, IPrefabInstantiator& instantiator)
    : m_content(content)
    , m_instantiator(instantiator)
    , m_prefabName(TextConstants::DeferredPrefabName)
    , m_allLoaded(StatusEvents::AllLoaded.Add([this] { OnAllLoaded(); }))
{
}

void DeferredPrefabSpawner::OnAllLoaded()
{
    if (m_spawned)
        return;
    const engine::GameObject* prefab = m_content.FindPrefab(BundleKey::Spawnables, m_prefabName);
    if (!prefab) {
        engine::Debug::LogError(std::string(TextConstants::DeferredPrefabMissingLog) + m_prefabName);
        return;
    }
    m_spawned = m_instantiator.InstantiatePrefab(*prefab);
}

} // namespace foundation
