#pragma once

#include "world/WorldObjectSpawner.h"

#include "foundation/placement/PooledObjectStore.h"
#include "foundation/TypeHandlerRegistry.h"
#include "foundation/placement/WorldObjectRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>

namespace world {

// The objects of one placed kind: hands out an idle one of the name's variant from the kind's
// pool, or else has the kind's spawner make one (at the origin, on the ground for the kinds that
// snap) and hangs it under the registry's root. Registers itself and its pool with the handler
// registry, through which the placement maps get and return the kind's objects.
template<WorldObjectKind T>
class PlacedObjectRegistry final : public foundation::WorldObjectRegistry<T> {
public:
    PlacedObjectRegistry(foundation::TypeHandlerRegistry& handlers, WorldObjectSpawner<T>& spawner)
        : foundation::WorldObjectRegistry<T>(&engine::GameObject::Create(std::string(T::Traits.registryRoot)))
        , m_spawner(spawner)
    {
        handlers.RegisterHandler<T>(*this);
        handlers.RegisterPool<T>(m_pool);
    }

    foundation::PooledObjectStore<T>& Pool() { return m_pool; }

protected:
    T* LookupByVariant(int variant, std::string_view name) override
    {
        // An idle object is handed out as it is: it was made and parented before.
        if (T* item = m_pool.Get(variant))
            return item;
        T* item = m_spawner.TrySpawn(name, engine::Vector3::zero());
        if (item && this->Root())
            item->transform().SetParent(&this->Root()->transform());
        return item;
    }

private:
    foundation::PooledObjectStore<T> m_pool;
    WorldObjectSpawner<T>& m_spawner;
};

} // namespace world
