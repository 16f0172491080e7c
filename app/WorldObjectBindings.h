#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Container;
class GameObject;
}

namespace app {

// The world's object factories, the server list handler and the placement maps, in the order
// the main installer binds them. The factories make their products from the content
// (foundation::IPrefabSource) through foundation::IPrefabInstantiator; the registries, catalogues
// and handler registry they rely on come from WorldObjectRegistryInstaller.

// The factory of map cell objects by kind (world::MapCellObjectFactory).
void BindMapCellObjectFactory(engine::Container& container);
// The five placed kinds' spawners (world::WorldObjectKSpawner and the others), one each, which their
// registries make their new objects with.
void BindWorldObjectSpawners(engine::Container& container);
// Character models by unit type, variant and side (world::CharacterViewFactory).
void BindCharacterViewFactory(engine::Container& container);
// The records of other players and objects (world::IWorldObjectViewFactory).
void BindWorldObjectViewFactory(engine::Container& container);
// Timed effects by name (world::TimedEffectFactory).
void BindTimedEffectFactory(engine::Container& container);
// The server list handler from its prefab, with the set of the five placement maps it fills.
// Needs the maps of BindPlacementMaps.
void BindServerMessageHandler(engine::Container& container, engine::Ref<engine::GameObject> messageHandlerPrefab);
// The five placement maps (world::WorldObjectKMap and the others) and the ground probe they and
// the handler use (foundation::IGroundProbe). The maps also need foundation::IViewGrid (the map
// cell grid), the handler registry and their kinds' registries (WorldObjectRegistryInstaller).
void BindPlacementMaps(engine::Container& container);

} // namespace app
