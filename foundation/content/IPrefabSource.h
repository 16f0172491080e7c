#pragma once

#include "foundation/content/BundleCatalogue.h"

#include <cstddef>
#include <string_view>

namespace engine {
class GameObject;
}

namespace foundation {

// Prefabs out of the loaded content, by bundle key and asset name or position in the bundle's
// asset name list.
class IPrefabSource {
public:
    // The prefab, or null when the bundle holds no prefab of that name (or is not loaded).
    virtual engine::GameObject* FindPrefab(BundleKey key, std::string_view name) = 0;
    // The prefab at the index of the bundle's name list, or null.
    virtual engine::GameObject* FindPrefabAt(BundleKey key, std::size_t index) = 0;
    // The position of the name in the bundle's name list, -1 when absent.
    virtual int IndexOfAsset(BundleKey key, std::string_view name) = 0;

protected:
    ~IPrefabSource() = default;
};

} // namespace foundation
