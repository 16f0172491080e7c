#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <span>

namespace engine {
class GameObject;
}

namespace board {

// A board cell carried as one 64-bit key: the column in the low 32 bits and the row in the high 32
// bits, each a two's-complement int32. Every dictionary of the board keyed by cell uses it.
using CellKey = std::int64_t;

// Orders cells row by row, then by column: the key order of the board's cell dictionaries.
struct CellOrder {
    constexpr bool operator()(engine::Vector2Int a, engine::Vector2Int b) const
    {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }
};

// What the grid builder made a cell from: the cell, its local position and a tag handed on to
// the cell component (1 for a cell of the played block, 0 for a decorated cell outside it).
struct BoardCellRecord {
    engine::Vector2Int cell;
    engine::Vector3 position;
    int tag = 0;
};

// A tile found under the board as it was authored, so that a build can be undone.
struct PlacedObjectRecord {
    CellKey cell = 0;
    engine::Ref<engine::GameObject> gameObject;
    engine::Vector3 boardPosition;
    engine::Vector3 localPosition;
    engine::Vector3 localScale;
    bool active = false;
};

// The measured size of the cell prefab's tile; only a valid measure scales anything.
struct TileMeasure {
    bool valid = false;
    engine::Vector3 size;
};

// The arithmetic of the board's cell grid: packed keys, half-offset rows (odd rows are shifted),
// cube coordinates and hex distance. Pure and allocation-free.
class BoardGridMath {
public:
    BoardGridMath() = delete;

    static constexpr CellKey Pack(int x, int y)
    {
        // The column goes in as its 32-bit pattern, so a negative x never spills into the row.
        return static_cast<CellKey>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32)
            | static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)));
    }
    static constexpr CellKey Pack(engine::Vector2Int cell) { return Pack(cell.x, cell.y); }
    static constexpr engine::Vector2Int Unpack(CellKey key)
    {
        const auto bits = static_cast<std::uint64_t>(key);
        return { static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)) };
    }
    static constexpr bool IsOddRow(int row) { return (row & 1) != 0; }

    // The six neighbour offsets of a row, as packed keys, in the order callers visit them.
    static std::span<const CellKey, 6> NeighbourOffsets(int row);
    // The six neighbour offsets of a row as cells.
    static std::span<const engine::Vector2Int, 6> NeighbourCellOffsets(int row);

    // Rows advance towards negative z by 0.875 of a cell; odd rows are shifted by half the
    // row-shift width, which is its own argument (the measured tile width), not the cell size.
    static engine::Vector3 CellToLocal(int column, int row, float rowShiftWidth, float cellSize);
    static float ScaleByTileWidth(const TileMeasure& measure, float value);
    static engine::Vector3 Centroid(std::span<const engine::Vector3> points);
    // The sideways nudge that brings a block starting on an odd row onto unshifted rows.
    static float OddRowShift(int column, int row, float amount);
    static void OffsetToCube(int column, int row, int& q, int& r, int& s);
    static int HexDistance(CellKey a, CellKey b);
    static bool AreAdjacent(CellKey a, CellKey b) { return HexDistance(a, b) == 1; }
};

} // namespace board
