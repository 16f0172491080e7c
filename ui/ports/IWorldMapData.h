#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace ui {

// The world map data as the map panel reads it. The world implements it.
class IWorldMapData {
public:
    virtual ~IWorldMapData() = default;

    // The map cell of a world position (the map coordinates' world-to-cell conversion).
    virtual engine::Vector2Int WorldToCell(engine::Vector3 position) const = 0;
    // The kind of the cell table's cell is 10 to 16. Any cell may be asked, also one
    // outside the table (negative or too large), which must be answered without reading past it.
    virtual bool CellKindIs10To16(engine::Vector2Int cell) const = 0;
};

} // namespace ui
