#pragma once

#include "engine/math/Vector2Int.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace world {

// The fixed record of one 5-unit cell of the map. An all-zero record is a cell the map data did
// not fill.
struct MapCellRecord {
    std::uint8_t kind = 0;
    engine::Vector2Int cell;
    std::int16_t rotation = 0;
};

// The cell table of the whole map: 1000 x 1000 records, allocated once and indexed directly.
class MapCellData {
public:
    static constexpr int CellsPerSide = 1000;
    static constexpr std::size_t CellCount = static_cast<std::size_t>(CellsPerSide) * CellsPerSide;
    // The array index of grid cell (0, 0): grid cells run from -500 to 499 on both axes.
    static constexpr int GridOrigin = 500 + 500 * CellsPerSide;

    MapCellData();

    // The record at an array index, or nothing outside the table.
    std::optional<MapCellRecord> At(long long index) const;
    // False (and nothing stored) outside the table.
    bool Set(long long index, const MapCellRecord& record);
    // The array index of a grid cell (x + y * 1000 + 500500); may lie outside the table.
    static long long GridIndex(engine::Vector2Int gridCell);

    // The kind of the record at index y * 1000 + x lies between 11 and 16. Cells outside the
    // table (negative or too large coordinates) have no such kind.
    bool CellKindIs10To16(engine::Vector2Int cell) const;

private:
    std::vector<MapCellRecord> m_cells;
};

} // namespace world
