#pragma once

#include "world/PlacedObjectRegistry.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldObject.h"
#include "world/WorldObjectMap.h"
#include "world/WorldObjectSpawner.h"

namespace world {

// The placed objects coded m: props, left where their prefab puts them until placed.
class WorldObjectM final : public WorldObject {
public:
    static constexpr WorldObjectTraits Traits { .letter = 'm',
        .content = foundation::BundleKey::Props,
        .snapsOnSpawn = false,
        .keepsName = false,
        .registryRoot = TextConstants::RegistryRoot2 };
};

using WorldObjectMSpawner = WorldObjectSpawner<WorldObjectM>;
using WorldObjectMMap = WorldObjectMap<WorldObjectM>;
using WorldObjectMRegistry = PlacedObjectRegistry<WorldObjectM>;

} // namespace world
