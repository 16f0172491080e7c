#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace world {

// Converts between world positions, the 5-unit grid cells of the map and the coarser map cells
// of the map panel and the region reports. One min/max pair serves both axes.
class MapCoordinates {
public:
    static constexpr float DefaultMin = -2502.5f;
    static constexpr float DefaultMax = 2497.5f;
    static constexpr float WorldSize = 5000.0f;
    static constexpr float GridCellSize = 5.0f;

    MapCoordinates() = default;
    MapCoordinates(float min, float max)
        : m_min(min)
        , m_max(max)
    {
    }

    // The map cell of a world position; halves round to the even neighbour.
    engine::Vector2Int WorldToCell(engine::Vector3 position) const;
    // The whole-number world point (x, 0, z) of a map cell.
    engine::Vector3 CellToWorld(engine::Vector2Int cell) const;
    static engine::Vector2Int WorldToGridCell(engine::Vector3 position);
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);

    // The map's cell counts; the highest index along an axis is the count minus 1.
    void SetCellsX(float count) { m_maxCellX = count - 1.0f; }
    void SetCellsZ(float count) { m_maxCellZ = count - 1.0f; }
    float MaxCellX() const { return m_maxCellX; }
    float MaxCellZ() const { return m_maxCellZ; }
    float Min() const { return m_min; }
    float Max() const { return m_max; }

private:
    float m_min = DefaultMin;
    float m_max = DefaultMax;
    float m_maxCellX = 0.0f;
    float m_maxCellZ = 0.0f;
};

} // namespace world
