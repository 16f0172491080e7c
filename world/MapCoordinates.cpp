/*
 * Maps linearly between world x/z and map cells through Remap, which the two directions call with
 * the ranges swapped. The cell counts must be set first: until then the highest indices are 0 and
 * positions land on cell (0, 0).
 */
#include "world/MapCoordinates.h"

#include "engine/math/Mathf.h"

namespace world {

using engine::Mathf;

engine::Vector2Int MapCoordinates::WorldToCell(engine::Vector3 position) const
{
    return {Mathf::RoundToInt(Remap(position.x, m_min, m_max, 0.0f, m_maxCellX)),
        Mathf::RoundToInt(Remap(position.z, m_min, m_max, 0.0f, m_maxCellZ))};
}

engine::Vector3 MapCoordinates::CellToWorld(engine::Vector2Int cell) const
{
    // With the default range, cell 0 maps to -2502.5, which rounds to the even -2502.
    const int x = Mathf::RoundToInt(Remap(static_cast<float>(cell.x), 0.0f, m_maxCellX, m_min, m_max));
    const int z = Mathf::RoundToInt(Remap(static_cast<float>(cell.y), 0.0f, m_maxCellZ, m_min, m_max));
    return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

engine::Vector2Int MapCoordinates::WorldToGridCell(engine::Vector3 position)
{
    return {Mathf::RoundToInt(position.x / GridCellSize), Mathf::RoundToInt(position.z / GridCellSize)};
}

float MapCoordinates::Remap(float value, float fromMin, float fromMax, float toMin, float toMax)
{
    // A map without cells along an axis (from a zero span) maps everything to its start.
    if (fromMax == fromMin)
        return toMin;
    // Nothing is clamped, so a position outside min..max gives a cell below 0 or above the highest
    // index.
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

} // namespace world
