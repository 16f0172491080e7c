#include "world/CellPathFollower.h"

#include "world/MapCellGrid.h"
#include "world/MapCoordinates.h"

namespace world {

std::optional<engine::Vector3> CellPathFollower::TryGetNext(engine::Vector3 position, engine::Vector3 forward)
{
    const engine::Vector3 ahead = position + forward * LookAhead;
    std::optional<engine::Vector2Int> best;
    engine::Vector3 bestPoint;
    float bestDistance = 0.0f;
    // The earlier of two equally near cells (lower i, then lower j) is kept.
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const engine::Vector3 probe {position.x + MapCoordinates::GridCellSize * static_cast<float>(i), 0.0f,
                position.z + MapCoordinates::GridCellSize * static_cast<float>(j)};
            const engine::Vector2Int cell = MapCoordinates::WorldToGridCell(probe);
            const auto record = m_cells.Record(cell);
            if (!record || record->kind != PathKind || cell == m_lastTarget)
                continue;
            const engine::Vector3 point {static_cast<float>(cell.x) * MapCoordinates::GridCellSize, position.y,
                static_cast<float>(cell.y) * MapCoordinates::GridCellSize};
            const float distance = engine::Vector3::Distance(point, ahead);
            if (!best || distance < bestDistance) {
                best = cell;
                bestPoint = point;
                bestDistance = distance;
            }
        }
    }
    if (!best)
        return std::nullopt;
    m_lastTarget = best;
    return bestPoint;
}

} // namespace world
