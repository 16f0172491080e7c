#pragma once

#include "world/IAnchorProvider.h"

#include "engine/core/Ref.h"

#include <vector>

namespace world {

class AreaFollower;

// The world scene's anchors (the area followers bound by their ids), found by their object names.
class WorldAnchorProvider final : public IAnchorProvider {
public:
    explicit WorldAnchorProvider(std::vector<engine::Ref<AreaFollower>> anchors)
        : m_anchors(std::move(anchors))
    {
    }

    engine::Transform* GetAnchor(std::string_view name, engine::Vector3 position, float radius) override;

private:
    std::vector<engine::Ref<AreaFollower>> m_anchors;
};

} // namespace world
