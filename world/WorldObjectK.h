#pragma once

#include "world/PlacedObjectRegistry.h"
#include "world/TextConstantsPlacementList.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldObject.h"
#include "world/WorldObjectMap.h"
#include "world/WorldObjectSpawner.h"

#include "engine/core/Transform.h"

#include <optional>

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

    // A usable structure is one the avatar can work at: a click on it holds the first state there.
    bool Usable() const { return m_usable; }
    void SetUsable(bool usable) { m_usable = usable; }

    // The server's stage of the structure: stage 2 shows it at 0.75 of its own scale, stage 3 at
    // half of it, any other stage at its own scale.
    void SetStage(int stage)
    {
        if (!m_ownScale)
            m_ownScale = transform().localScale();
        m_stage = stage;
        const float factor = stage == 2 ? 0.75f : stage == 3 ? 0.5f : 1.0f;
        transform().SetLocalScale(*m_ownScale * factor);
    }
    int Stage() const { return m_stage; }

protected:
    void ResetForPool() override
    {
        if (m_ownScale)
            transform().SetLocalScale(*m_ownScale);
        m_ownScale.reset();
        m_stage = 0;
    }

private:
    bool m_usable = false;
    int m_stage = 0;
    // The scale before the first stage was set.
    std::optional<engine::Vector3> m_ownScale;
};

using WorldObjectKSpawner = WorldObjectSpawner<WorldObjectK>;
using WorldObjectKMap = WorldObjectMap<WorldObjectK>;
using WorldObjectKRegistry = PlacedObjectRegistry<WorldObjectK>;

} // namespace world
