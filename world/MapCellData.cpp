#include "world/MapCellData.h"

namespace world {

namespace {

// The kinds whose cells the map panel treats as closed, both ends included.
constexpr int ClosedKindFirst = 11;
constexpr int ClosedKindLast = 16;

bool InTable(long long index) { return index >= 0 && index < static_cast<long long>(MapCellData::CellCount); }

} // namespace

MapCellData::MapCellData()
    : m_cells(CellCount)
{
}

std::optional<MapCellRecord> MapCellData::At(long long index) const
{
    if (!InTable(index))
        return std::nullopt;
    return m_cells[static_cast<std::size_t>(index)];
}

bool MapCellData::Set(long long index, const MapCellRecord& record)
{
    if (!InTable(index))
        return false;
    m_cells[static_cast<std::size_t>(index)] = record;
    return true;
}

long long MapCellData::GridIndex(engine::Vector2Int gridCell)
{
    return static_cast<long long>(gridCell.x) + static_cast<long long>(gridCell.y) * CellsPerSide + GridOrigin;
}

bool MapCellData::CellKindIs10To16(engine::Vector2Int cell) const
{
    // Both coordinates are checked on their own: (-1, 1) would otherwise read cell (999, 0).
    if (cell.x < 0 || cell.x >= CellsPerSide || cell.y < 0 || cell.y >= CellsPerSide)
        return false;
    const int kind = m_cells[static_cast<std::size_t>(cell.y) * CellsPerSide + static_cast<std::size_t>(cell.x)].kind;
    return kind >= ClosedKindFirst && kind <= ClosedKindLast;
}

} // namespace world
