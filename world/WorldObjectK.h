#pragma once

#include "world/PlacedObjectRegistry.h"
#include "world/TextConstantsPlacementList.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldObject.h"
#include "world/WorldObjectMap.h"
#include "world/WorldObjectSpawner.h"

namespace world {

// The placed objects coded k: structures, stood on the ground, keeping their names.
class WorldObjectK final : public WorldObject {
public:
    static constexpr WorldObjectTraits Traits { .letter = 'k',
        .content = foundation::BundleKey::Structures,
        .snapsOnSpawn = true,
        .keepsName = true,
        .registryRoot = TextConstants::RegistryRoot4,
        .attaches = true,
        .anchorName = {},
        .noAnchorName = TextConstants::NoAnchorNameA };
};

using WorldObjectKSpawner = WorldObjectSpawner<WorldObjectK>;
using WorldObjectKMap = WorldObjectMap<WorldObjectK>;
using WorldObjectKRegistry = PlacedObjectRegistry<WorldObjectK>;

} // namespace world
