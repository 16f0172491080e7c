#pragma once

#include "world/PlacedObjectRegistry.h"

#include "foundation/GridPlacementMap.h"

namespace world {

// The placed objects of one kind, one per ground cell.
template<WorldObjectKind T>
class WorldObjectMap final : public foundation::GridPlacementMap<T> {
public:
    // The kind's registry is asked for so that it has registered itself with the handlers
    // before the map takes its first object from them.
    void Construct(PlacedObjectRegistry<T>& /*kindRegistry*/, foundation::TypeHandlerRegistry& handlers,
        foundation::IViewGrid& viewGrid, foundation::IGroundProbe& ground)
    {
        foundation::GridPlacementMap<T>::Construct(handlers, viewGrid, ground);
    }
};

} // namespace world
