#pragma once

#include "foundation/placement/PlacementSpawnerBase.h"
#include "foundation/placement/PooledObjectStore.h"
#include "foundation/TypeHandlerRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <map>
#include <optional>
#include <string_view>

namespace foundation {

// The variant of an object name: the text after its first character, a decimal number from 0 to
// 255. Nothing (and a logged error) for a name that has no such tail.
class ObjectVariant {
public:
    ObjectVariant() = delete;

    [[nodiscard]] static std::optional<int> Parse(std::string_view name);
};

// Named world objects of one class, kept under a root object. Objects are asked for by name (a
// kind letter and the variant); the world's registry kinds derive from it and look the variant
// up in their own way, mostly with TakeOrSpawn. Registered with the TypeHandlerRegistry as the
// class's handler.
template<typename T>
    requires std::derived_from<T, engine::Component>
class WorldObjectRegistry : public NamedTypeHandler<T> {
public:
    explicit WorldObjectRegistry(engine::GameObject* root = nullptr)
        : m_root(root)
    {
    }

    T* Get(std::string_view name) override { return GetByName(name); }

    // The object for the name's variant, or null when the name has no variant (logged) or the
    // kind has no object for it.
    T* GetByName(std::string_view name)
    {
        const auto variant = ObjectVariant::Parse(name);
        return variant ? LookupByVariant(*variant, name) : nullptr;
    }

    engine::GameObject* Root() const { return m_root.get(); }

protected:
    virtual T* LookupByVariant(int variant, std::string_view name) = 0;

    // An idle object of the variant from the pool, or else a new one from the spawner with the
    // variant as its pool key, under the root either way. Null when neither has one.
    T* TakeOrSpawn(PooledObjectStore<T>& pool, PlacementSpawnerBase<T>& spawner, int variant, std::string_view name)
        requires std::derived_from<T, IPooledObject>
    {
        T* item = pool.Get(variant);
        if (!item) {
            item = spawner.Spawn(name);
            if (!item)
                return nullptr;
            item->SetPoolKey(variant);
        }
        if (m_root)
            item->transform().SetParent(&m_root->transform());
        return item;
    }

    // The derived kinds' own objects, by variant.
    std::map<int, engine::Ref<T>>& Cache() { return m_cache; }

private:
    engine::Ref<engine::GameObject> m_root;
    std::map<int, engine::Ref<T>> m_cache;
};

} // namespace foundation
