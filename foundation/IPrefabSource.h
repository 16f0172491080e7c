#pragma once

#include "foundation/BundleCatalogue.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace foundation {

// Prefabs out of the loaded content, by bundle key and asset name.
class IPrefabSource {
public:
    // The prefab, or null when the bundle holds no prefab of that name (or is not loaded).
    virtual engine::GameObject* FindPrefab(BundleKey key, std::string_view name) = 0;

protected:
    ~IPrefabSource() = default;
};

} // namespace foundation
