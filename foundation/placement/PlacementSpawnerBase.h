#pragma once

#include "foundation/content/IPrefabCatalogue.h"
#include "foundation/content/IPrefabInstantiator.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/content/PrefabCatalogueLookup.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <concepts>
#include <string_view>
#include <typeinfo>

namespace foundation {

namespace detail {
void LogSpawnPrefabMissing(const std::type_info& type, std::string_view name);
} // namespace detail

// Makes new world objects of one class from the prefab that the kind's catalogue names. The
// world's object factories derive from it, fixing the catalogue and the bundle key.
template<typename T>
    requires std::derived_from<T, engine::Component>
class PlacementSpawnerBase {
public:
    // The catalogue, the instantiator and the content must outlive the spawner.
    PlacementSpawnerBase(
        const IPrefabCatalogue& catalogue, BundleKey kind, IPrefabInstantiator& instantiator, IPrefabSource& content)
        : m_catalogue(catalogue)
        , m_kind(kind)
        , m_instantiator(instantiator)
        , m_content(content)
    {
    }
    virtual ~PlacementSpawnerBase() = default;

    // A new injected copy of the name's prefab, or null (logged) when the content has none.
    T* Spawn(std::string_view name)
    {
        T* prefab = PrefabCatalogueLookup::FindComponent<T>(m_catalogue, m_content, name, m_kind);
        if (!prefab) {
            detail::LogSpawnPrefabMissing(typeid(T), name);
            return nullptr;
        }
        engine::GameObject* instance = m_instantiator.InstantiatePrefab(prefab->gameObject());
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    BundleKey Kind() const { return m_kind; }

private:
    const IPrefabCatalogue& m_catalogue;
    BundleKey m_kind;
    IPrefabInstantiator& m_instantiator;
    IPrefabSource& m_content;
};

} // namespace foundation
