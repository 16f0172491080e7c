/*
 * Hands out cell objects by kind, asking the pool before the factory. The constructor registers
 * the object as handler and its pool for the same type, so both must be reachable through the
 * registry before cells are requested there.
 */
#include "world/MapCellRegistry.h"

#include "world/PlacedObjectRegistry.h"
#include "world/TextConstantsWorldObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <exception>
#include <string>

namespace world {

MapCellRegistry::MapCellRegistry(foundation::TypeHandlerRegistry& handlers, MapCellObjectFactory& factory)
    : WorldObjectRegistry(&engine::GameObject::Create(std::string(TextConstants::RegistryRoot5)))
    , m_factory(factory)
{
    handlers.RegisterHandler<MapCellObject>(static_cast<foundation::KindTypeHandler<MapCellObject>&>(*this));
    handlers.RegisterPool<MapCellObject>(m_pool);
}

MapCellObject* MapCellRegistry::GetByKind(std::uint8_t kind)
{
    if (MapCellObject* cell = m_pool.Get(kind))
        return cell;
    MapCellObject* cell = nullptr;
    try {
        cell = &m_factory.Create(kind);
    } catch (const std::exception&) {
        // The creator has logged why; the grid leaves the cell empty.
        return nullptr;
    }
    // Only a new object is parented here; one from the pool is returned as it is. Without a root
    // the new object keeps the parent it was created with.
    if (Root())
        cell->transform().SetParent(&Root()->transform());
    return cell;
}

MapCellObject* MapCellRegistry::LookupByVariant(int variant, std::string_view)
{
    return GetByKind(static_cast<std::uint8_t>(variant));
}

} // namespace world
