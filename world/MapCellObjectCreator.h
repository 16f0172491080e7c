#pragma once

#include "world/MapCellObject.h"

#include "foundation/content/IPrefabInstantiator.h"
#include "foundation/content/IPrefabSource.h"

#include <cstdint>

namespace world {

// Makes a map cell object of a kind from the cell content's prefab at the kind's index (the kind
// numbers the cell content's name list), injected.
class MapCellObjectCreator {
public:
    MapCellObjectCreator(foundation::IPrefabInstantiator& instantiator, foundation::IPrefabSource& content)
        : m_instantiator(instantiator)
        , m_content(content)
    {
    }

    // The new cell object, its kind (and pool key) set; null (logged) when the content has no
    // prefab of the kind or the prefab carries no map cell object.
    MapCellObject* TryCreate(std::uint8_t kind);
    // As TryCreate; a kind that gives no object throws (the factory hands out references).
    MapCellObject& Create(std::uint8_t kind);

private:
    foundation::IPrefabInstantiator& m_instantiator;
    foundation::IPrefabSource& m_content;
};

} // namespace world
