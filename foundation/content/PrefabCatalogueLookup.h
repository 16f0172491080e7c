#pragma once

#include "foundation/content/IPrefabCatalogue.h"
#include "foundation/content/IPrefabSource.h"

#include "engine/core/GameObject.h"

#include <string_view>

namespace foundation {

class PrefabCatalogueLookup {
public:
    PrefabCatalogueLookup() = delete;

    // The T on the root of the prefab that the catalogue names for the object, taken from the
    // content under the key; null when the catalogue has no entry, the content has no such
    // prefab, or the prefab carries no T.
    template<typename T>
    static T* FindComponent(const IPrefabCatalogue& catalogue, IPrefabSource& content, std::string_view name,
        BundleKey key)
    {
        const auto assetName = catalogue.FindAssetName(name);
        if (!assetName)
            return nullptr;
        engine::GameObject* prefab = content.FindPrefab(key, *assetName);
        return prefab ? prefab->GetComponent<T>() : nullptr;
    }
};

} // namespace foundation
