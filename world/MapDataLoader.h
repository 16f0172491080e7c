#pragma once

#include "world/MapCellRecord.h"

#include "engine/math/Vector2Int.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace world {

// Reads little-endian values off a byte span. A read that would pass the end fails and leaves
// the position where it was.
class MapDataReader {
public:
    explicit MapDataReader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {
    }

    [[nodiscard]] bool ReadByte(std::uint8_t& value);
    [[nodiscard]] bool ReadInt16(std::int16_t& value);
    std::size_t Position() const { return m_position; }
    std::size_t Length() const { return m_bytes.size(); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

// The cell counts at the start of the map data.
struct MapDataHeader {
    std::int16_t cellsX = 0;
    std::int16_t cellsZ = 0;
};

// The 25 records of one 5 x 5 chunk, under the chunk's coordinates.
struct MapChunk {
    engine::Vector2Int key;
    std::vector<MapCellRecord> records;
};

struct Vector2IntHash {
    std::size_t operator()(engine::Vector2Int v) const noexcept
    {
        return std::hash<std::uint64_t> {}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32)
            | static_cast<std::uint32_t>(v.y));
    }
};
using MapChunkTable = std::unordered_map<engine::Vector2Int, MapChunk, Vector2IntHash>;

// Why a read of map data stopped before the end of the data.
enum class MapReadError {
    None,
    // The data ends inside a header, a chunk or a record.
    Truncated,
    // A record's cell lies outside -500..499 on an axis.
    CellOutOfRange,
    // Two chunks have the same coordinates.
    RepeatedChunk,
};

struct [[nodiscard]] MapReadResult {
    // Records stored before the read stopped.
    std::size_t records = 0;
    MapReadError error = MapReadError::None;
};

// The binary map data: a header of two int16 cell counts, then chunks to the end of the data,
// each two int16 chunk coordinates and 25 records of 7 bytes (uint8 kind, int16 x, y and
// rotation). A record belongs at the index of its own cell, wherever it stands in the data.
class MapDataLoader {
public:
    MapDataLoader() = delete;

    static constexpr int CellsPerSide = 1000;
    static constexpr std::size_t CellCount = static_cast<std::size_t>(CellsPerSide) * CellsPerSide;
    // Grid cells run from -500 to 499 on both axes.
    static constexpr int MinCell = -500;
    static constexpr int MaxCell = 499;
    static constexpr int RecordsPerChunk = 25;
    static constexpr std::size_t RecordBytes = 7;
    static constexpr std::size_t ChunkBytes = 4 + RecordsPerChunk * RecordBytes;

    // The array index of a grid cell, (x + 500) + (y + 500) * 1000; nothing when either axis
    // lies outside -500..499 (a combined index alone would let x = 500 reach the next row).
    static std::optional<std::size_t> CellIndex(engine::Vector2Int cell);

    static std::optional<MapDataHeader> ReadHeader(MapDataReader& reader);
    // A filled record; nothing when the data ends inside it.
    static std::optional<MapCellRecord> ReadCellRecord(MapDataReader& reader);
    // Stores every chunk's records at their cells' indices, later records over earlier ones. Stops
    // at the first record outside the map or at data that ends inside a chunk; what was stored
    // before stays. `cells` holds CellCount records.
    static MapReadResult ReadCellsInto(std::span<MapCellRecord> cells, MapDataReader& reader);
    // Adds every chunk to the table under its coordinates. Stops at a repeated key or at data
    // that ends inside a chunk; the chunks added before stay (a cut chunk is not added).
    static MapReadResult ReadChunkTable(MapChunkTable& table, MapDataReader& reader);
};

} // namespace world
