#pragma once

#include "world/IWorldPath.h"

#include "engine/core/Ref.h"

namespace world {

class MapCellObject;

// Walks the avatar along the path cells of the map: of the map cell objects found on the ground
// around the avatar (a 3 x 3 block of probes one grid cell apart), the path cell nearest to a point
// 2.5 ahead of it, never the one chosen last. Main thread only.
class CellPathFollower final : public IWorldPath {
public:
    // The cell kind of the map's path cells.
    static constexpr int PathKind = 2;
    static constexpr float LookAhead = 2.5f;
    // The height the probes start from (the ground probe lifts them further).
    static constexpr float ProbeHeight = 5.0f;

    // Of two equally near cells the one probed first (lower x step, then lower z step) wins.
    std::optional<engine::Vector3> TryGetNext(engine::Vector3 position, engine::Vector3 forward) override;

private:
    engine::Ref<MapCellObject> m_lastTarget;
};

} // namespace world
