/*
 * Maps cells of a hex grid to neighbour offsets, local positions and distances. The parity of a
 * row picks its neighbour table, while distance goes through cube coordinates, where parity no
 * longer matters. No state changes here: the tables are fixed at compile time and results depend
 * only on the arguments.
 */
#include "board/BoardGridMath.h"

#include <cstdlib>

namespace board {

namespace {

constexpr std::array<engine::Vector2Int, 6> EvenRowCells { { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { -1, 1 }, { -1, -1 } } };
constexpr std::array<engine::Vector2Int, 6> OddRowCells { { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 1 }, { 1, -1 } } };

// Deriving the keys from the cell tables keeps both forms in the same order, so index i names the
// same neighbour in either.
constexpr std::array<CellKey, 6> Packed(const std::array<engine::Vector2Int, 6>& cells)
{
    std::array<CellKey, 6> keys {};
    for (size_t i = 0; i < cells.size(); ++i)
        keys[i] = BoardGridMath::Pack(cells[i]);
    return keys;
}

constexpr std::array<CellKey, 6> EvenRowKeys = Packed(EvenRowCells);
constexpr std::array<CellKey, 6> OddRowKeys = Packed(OddRowCells);

// The cube column of an offset cell with odd rows shifted right; (row - (row & 1)) / 2 is
// floor(row / 2) for negative rows too.
int CubeQ(int column, int row) { return column - (row - (row & 1)) / 2; }

} // namespace

std::span<const CellKey, 6> BoardGridMath::NeighbourOffsets(int row)
{
    return IsOddRow(row) ? std::span<const CellKey, 6>(OddRowKeys) : std::span<const CellKey, 6>(EvenRowKeys);
}

std::span<const engine::Vector2Int, 6> BoardGridMath::NeighbourCellOffsets(int row)
{
    return IsOddRow(row) ? std::span<const engine::Vector2Int, 6>(OddRowCells)
                         : std::span<const engine::Vector2Int, 6>(EvenRowCells);
}

engine::Vector3 BoardGridMath::CellToLocal(int column, int row, float rowShiftWidth, float cellSize)
{
    float x = static_cast<float>(column) * cellSize;
    if (IsOddRow(row))
        x += rowShiftWidth * 0.5f;
    const float rowValue = static_cast<float>(row);
    // The two terms add up to -0.875 * row * cellSize. Column 2, row 3 with both sizes 2 gives x =
    // 4 + 1 = 5 and z = 0.75 - 6 = -5.25.
    const float z = rowValue * 0.125f * cellSize + (-rowValue * cellSize);
    return { x, 0.0f, z };
}

float BoardGridMath::ScaleByTileWidth(const TileMeasure& measure, float value)
{
    return measure.valid ? value * measure.size.x : value;
}

engine::Vector3 BoardGridMath::Centroid(std::span<const engine::Vector3> points)
{
    if (points.empty())
        return engine::Vector3::zero();
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    for (const engine::Vector3& point : points) {
        x += point.x;
        y += point.y;
        z += point.z;
    }
    const float count = static_cast<float>(points.size());
    return { x / count, y / count, z / count };
}

float BoardGridMath::OddRowShift(int column, int row, float amount)
{
    if (!IsOddRow(row) || !(amount > 0.0f))
        return 0.0f;
    // On an odd row exactly one part is non-zero: an odd column gives +amount, an even one
    // -amount.
    const float columnPart = (column & 1) != 0 ? amount : 0.0f;
    const float sumPart = ((column + row) & 1) != 0 ? amount : 0.0f;
    return columnPart - sumPart;
}

void BoardGridMath::OffsetToCube(int column, int row, int& q, int& r, int& s)
{
    q = CubeQ(column, row);
    r = row;
    s = -q - r;
}

int BoardGridMath::HexDistance(CellKey a, CellKey b)
{
    const engine::Vector2Int cellA = Unpack(a);
    const engine::Vector2Int cellB = Unpack(b);
    const int qa = CubeQ(cellA.x, cellA.y);
    const int qb = CubeQ(cellB.x, cellB.y);
    // The third term is the difference in s, and half the sum is the step count. From (0, 0) to
    // (1, 1), q and r differ by 1 and s by 2, so the distance is 4 / 2 = 2.
    return (std::abs(qa - qb) + std::abs(cellA.y - cellB.y) + std::abs((qb + cellB.y) - (qa + cellA.y))) / 2;
}

} // namespace board
