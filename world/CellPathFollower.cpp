/*
 * Chooses the next walking target among nearby path cells and remembers it, so that the following
 * call does not offer the same cell again.
 */
#include "world/CellPathFollower.h"

#include "world/GroundProbe.h"
#include "world/MapCellObject.h"
#include "world/MapCoordinates.h"

#include "engine/core/Transform.h"

namespace world {

std::optional<engine::Vector3> CellPathFollower::TryGetNext(engine::Vector3 position, engine::Vector3 forward)
{
    // Changes the by-value copy; the caller's position stays as it is.
    GroundProbe::SnapToGround(position);
    // From x 10, z 4 facing along z, this is x 10, z 6.5, so a cell in front beats an equally
    // distant one behind.
    const engine::Vector3 ahead = position + forward * LookAhead;
    MapCellObject* best = nullptr;
    float bestDistance = 0.0f;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const engine::Vector3 probe { position.x + MapCoordinates::GridCellSize * static_cast<float>(i), ProbeHeight,
                position.z + MapCoordinates::GridCellSize * static_cast<float>(j) };
            MapCellObject* cell = GroundProbe::FindFirst(probe);
            if (!cell || cell->CellKind() != PathKind || cell == m_lastTarget.get())
                continue;
            const float distance = engine::Vector3::Distance(cell->transform().position(), ahead);
            if (!best || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    // The last target is kept on failure and stays excluded in the next call.
    if (!best)
        return std::nullopt;
    m_lastTarget = best;
    return best->transform().position();
}

} // namespace world
