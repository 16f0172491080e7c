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

    // An enterable structure is one the avatar can go into: a click on it holds the second state
    // there.
    bool Enterable() const { return m_enterable; }
    void SetEnterable(bool enterable) { m_enterable = enterable; }

private:
    bool m_enterable = false;
};

using WorldObjectSSpawner = WorldObjectSpawner<WorldObjectS>;
using WorldObjectSMap = WorldObjectMap<WorldObjectS>;
using WorldObjectSRegistry = PlacedObjectRegistry<WorldObjectS>;

} // namespace world
