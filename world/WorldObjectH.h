#pragma once

#include "world/PlacedObjectRegistry.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldObject.h"
#include "world/WorldObjectMap.h"
#include "world/WorldObjectSpawner.h"

namespace world {

// The placed objects coded h: creatures, left where their prefab puts them until placed.
class WorldObjectH final : public WorldObject {
public:
    static constexpr WorldObjectTraits Traits { .letter = 'h',
        .content = foundation::BundleKey::Creatures,
        .snapsOnSpawn = false,
        .keepsName = false,
        .registryRoot = TextConstants::RegistryRoot1 };
};

using WorldObjectHSpawner = WorldObjectSpawner<WorldObjectH>;
using WorldObjectHMap = WorldObjectMap<WorldObjectH>;
using WorldObjectHRegistry = PlacedObjectRegistry<WorldObjectH>;

} // namespace world
