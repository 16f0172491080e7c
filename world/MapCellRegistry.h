#pragma once

#include "world/MapCellObject.h"
#include "world/MapCellObjectFactory.h"

#include "foundation/placement/PooledObjectStore.h"
#include "foundation/TypeHandlerRegistry.h"
#include "foundation/placement/WorldObjectRegistry.h"

#include <cstdint>
#include <string_view>

namespace world {

// The map cell objects, by cell kind: an idle one of the kind from the pool, or else a new one
// from the cell factory, hung under the registry's root. Registers itself (as the kind handler)
// and its pool with the handler registry, through which the map grid gets and returns cells.
class MapCellRegistry final : public foundation::WorldObjectRegistry<MapCellObject>,
                              public foundation::KindTypeHandler<MapCellObject> {
public:
    MapCellRegistry(foundation::TypeHandlerRegistry& handlers, MapCellObjectFactory& factory);

    // By name: the kind is the number after the name's first character.
    using foundation::WorldObjectRegistry<MapCellObject>::Get;
    MapCellObject* Get(std::uint8_t kind) override { return GetByKind(kind); }
    // Null (logged) when the content has no cell object of the kind.
    MapCellObject* GetByKind(std::uint8_t kind);

    foundation::PooledObjectStore<MapCellObject>& Pool() { return m_pool; }

protected:
    MapCellObject* LookupByVariant(int variant, std::string_view name) override;

private:
    foundation::PooledObjectStore<MapCellObject> m_pool;
    MapCellObjectFactory& m_factory;
};

} // namespace world
