/*
 * Defines the placed kind w through its traits alone and names its spawner, map and registry.
 */
#pragma once

#include "world/PlacedObjectRegistry.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldObject.h"
#include "world/WorldObjectMap.h"
#include "world/WorldObjectSpawner.h"

namespace world {

// The placed objects coded w: vegetation, stood on the ground.
class WorldObjectW final : public WorldObject {
public:
    // With these values the spawner's TrySpawn moves a new object to the ground under the
    // requested position and skips SetObjectName.
    static constexpr WorldObjectTraits Traits { .letter = 'w',
        .content = foundation::BundleKey::Vegetation,
        .snapsOnSpawn = true,
        .keepsName = false,
        .registryRoot = TextConstants::RegistryRoot3 };
};

using WorldObjectWSpawner = WorldObjectSpawner<WorldObjectW>;
using WorldObjectWMap = WorldObjectMap<WorldObjectW>;
using WorldObjectWRegistry = PlacedObjectRegistry<WorldObjectW>;

} // namespace world
