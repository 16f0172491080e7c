#pragma once

#include "world/MapCellGrid.h"
#include "world/MapCellObjectCreator.h"
#include "world/MapCellRegistry.h"
#include "world/WorldObjectPrefabs.h"

#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/TypeHandlerRegistry.h"

#include "engine/di/Container.h"
#include "engine/loop/Player.h"
#include "tests/support/PlacementWorldFakes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The world a map cell grid places its objects in: fake content with cell prefabs "Cell0" to
// "Cell<n-1>" (a kind is its prefab's index) and any further named prefabs, the real cell
// factory, registry and pools, over a running Player.
namespace support {

class MapCellWorld {
public:
    explicit MapCellWorld(std::uint8_t cellKinds, const std::vector<std::string>& extraPrefabs = {})
    {
        for (std::uint8_t kind = 0; kind < cellKinds; ++kind)
            AddPrefab("Cell" + std::to_string(kind));
        for (const std::string& name : extraPrefabs)
            AddPrefab(name);
    }

    // Gives the grid this world's content and pools.
    void Construct(world::MapCellGrid& grid) { grid.Construct(content, content, handlers); }

    engine::Player player;
    engine::Container container;
    foundation::ContainerPrefabInstantiator instantiator{container};
    FakePrefabSource content;
    world::MapCellObjectCreator creator{instantiator, content};
    foundation::TypeHandlerRegistry handlers;
    world::MapCellRegistry registry {handlers, CellFactory()};
    foundation::SilentLogSink log;

private:
    // The cell factory over this world's creator, bound in its container; the registry takes it.
    world::MapCellObjectFactory& CellFactory()
    {
        container.BindFactory<world::MapCellObjectFactory>().FromMethod(
            [this](engine::Container&, std::uint8_t kind) -> world::MapCellObject& { return creator.Create(kind); });
        return container.Resolve<world::MapCellObjectFactory>();
    }

    void AddPrefab(std::string name)
    {
        const auto kind = static_cast<std::uint8_t>(content.names.size());
        content.prefabs[name] = &world::WorldObjectPrefabs::MapCell(kind);
        content.names.push_back(std::move(name));
    }
};

} // namespace support
