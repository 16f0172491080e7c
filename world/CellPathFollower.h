#pragma once

#include "engine/math/Vector2Int.h"
#include "world/IWorldPath.h"

#include <optional>

namespace world {

class MapCellGrid;

// Walks the avatar along the path cells of the map: of the path cells around the avatar, the
// one nearest to a point 2.5 ahead of it, never the one chosen last. Main thread only.
class CellPathFollower final : public IWorldPath {
public:
    // The kind of the map's path cells.
    static constexpr int PathKind = 2;
    static constexpr float LookAhead = 2.5f;

    explicit CellPathFollower(const MapCellGrid& cells)
        : m_cells(cells)
    {
    }

    std::optional<engine::Vector3> TryGetNext(engine::Vector3 position, engine::Vector3 forward) override;

private:
    const MapCellGrid& m_cells;
    std::optional<engine::Vector2Int> m_lastTarget;
};

} // namespace world
