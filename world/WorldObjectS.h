#pragma once

#include "world/PlacedObjectRegistry.h"
#include "world/TextConstantsPlacementList.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldObject.h"
#include "world/WorldObjectMap.h"
#include "world/WorldObjectSpawner.h"

namespace world {

// The placed objects coded s: structures, stood on the ground, keeping their names.
class WorldObjectS final : public WorldObject {
public:
    static constexpr WorldObjectTraits Traits { .letter = 's',
        .content = foundation::BundleKey::Structures,
        .snapsOnSpawn = true,
        .keepsName = true,
        .registryRoot = TextConstants::RegistryRoot6,
        .attaches = true,
        .anchorName = TextConstants::AnchorNameB,
        .noAnchorName = TextConstants::NoAnchorNameB };
};

using WorldObjectSSpawner = WorldObjectSpawner<WorldObjectS>;
using WorldObjectSMap = WorldObjectMap<WorldObjectS>;
using WorldObjectSRegistry = PlacedObjectRegistry<WorldObjectS>;

} // namespace world
