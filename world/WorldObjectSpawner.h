#pragma once

#include "world/GroundProbe.h"
#include "world/WorldObject.h"
#include "world/WorldObjectCatalogue.h"

#include "foundation/placement/PlacementSpawnerBase.h"
#include "foundation/placement/WorldObjectRegistry.h"

#include "engine/core/Transform.h"

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

namespace world {

namespace detail {
[[noreturn]] void ThrowSpawnFailed(const std::type_info& type, std::string_view name);

// Holds the catalogue before the spawner base that borrows it is made.
struct CatalogueHolder {
    explicit CatalogueHolder(char letter)
        : catalogue(letter)
    {
    }
    WorldObjectCatalogue catalogue;
};
} // namespace detail

template<typename T>
concept WorldObjectKind = std::derived_from<T, WorldObject> && requires {
    { T::Traits } -> std::convertible_to<WorldObjectTraits>;
};

// Makes new objects of one placed kind from the kind's content, by name, through the prefab
// instantiator. The kind's registry makes its new objects with it.
template<WorldObjectKind T>
class WorldObjectSpawner final : private detail::CatalogueHolder, public foundation::PlacementSpawnerBase<T> {
public:
    // The instantiator and the content must outlive the spawner.
    WorldObjectSpawner(foundation::IPrefabInstantiator& instantiator, foundation::IPrefabSource& content)
        : CatalogueHolder(T::Traits.letter)
        , foundation::PlacementSpawnerBase<T>(catalogue, T::Traits.content, instantiator, content)
    {
    }

    // The new object, or null (logged) when the name has no variant or the content no prefab.
    // Kinds that snap stand on the ground under the position; the others stay where the copy
    // was made. The variant becomes the pool key.
    T* TrySpawn(std::string_view name, engine::Vector3 position)
    {
        const auto variant = foundation::ObjectVariant::Parse(name);
        if (!variant)
            return nullptr;
        T* item = this->Spawn(name);
        if (!item)
            return nullptr;
        if constexpr (T::Traits.snapsOnSpawn) {
            GroundProbe::SnapToGround(position);
            item->transform().SetPosition(position);
        }
        if constexpr (T::Traits.keepsName)
            item->SetObjectName(name);
        item->SetPoolKey(*variant);
        return item;
    }

    // As TrySpawn; a name that gives no object throws.
    T& Create(std::string name, engine::Vector3 position)
    {
        if (T* item = TrySpawn(name, position))
            return *item;
        detail::ThrowSpawnFailed(typeid(T), name);
    }
};

} // namespace world
