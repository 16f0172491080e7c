#pragma once

#include "ui/IWorldMapData.h"
#include "world/MapCellData.h"
#include "world/MapCoordinates.h"

namespace world {

// The world map data: the map coordinates and the cell table, as the map panel and the cell grid
// read them. The map data loader fills both. Main thread only.
class WorldMapData final : public ui::IWorldMapData {
public:
    engine::Vector2Int WorldToCell(engine::Vector3 position) const override { return m_coordinates.WorldToCell(position); }
    bool CellKindIs10To16(engine::Vector2Int cell) const override { return m_cells.CellKindIs10To16(cell); }

    MapCoordinates& Coordinates() { return m_coordinates; }
    const MapCoordinates& Coordinates() const { return m_coordinates; }
    MapCellData& Cells() { return m_cells; }
    const MapCellData& Cells() const { return m_cells; }

private:
    MapCoordinates m_coordinates;
    MapCellData m_cells;
};

} // namespace world
