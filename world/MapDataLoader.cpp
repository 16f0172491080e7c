/*
 * Decodes the binary map data into records, either straight into the map's cell array or into a
 * table of chunks. Both loops start where the reader stands, so ReadHeader has to consume its four
 * bytes first, or the cell counts would be taken for a chunk key. A failed read travels up as
 * false or an empty optional and ends as an error code beside the count of records stored so far.
 */
#include "world/MapDataLoader.h"

#include <cassert>

namespace world {

bool MapDataReader::ReadByte(std::uint8_t& value)
{
    // The position never passes the size, so this unsigned difference cannot wrap.
    if (m_bytes.size() - m_position < 1)
        return false;
    value = m_bytes[m_position++];
    return true;
}

bool MapDataReader::ReadInt16(std::int16_t& value)
{
    if (m_bytes.size() - m_position < 2)
        return false;
    const auto low = static_cast<std::uint16_t>(m_bytes[m_position]);
    const auto high = static_cast<std::uint16_t>(m_bytes[m_position + 1]);
    // The low byte comes first: 0x0C, 0xFE combine to 0xFE0C, which as a signed value is -500.
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    m_position += 2;
    return true;
}

namespace {

bool ReadChunkKey(MapDataReader& reader, engine::Vector2Int& key)
{
    std::int16_t x = 0;
    std::int16_t z = 0;
    if (!reader.ReadInt16(x) || !reader.ReadInt16(z))
        return false;
    key = {x, z};
    return true;
}

bool AtEnd(const MapDataReader& reader) { return reader.Position() >= reader.Length(); }

} // namespace

std::optional<std::size_t> MapDataLoader::CellIndex(engine::Vector2Int cell)
{
    // Checked before the casts below, where a negative difference would become a huge index. Cell
    // (-500, -499) gives 0 + 1 * 1000 = 1000.
    if (cell.x < MinCell || cell.x > MaxCell || cell.y < MinCell || cell.y > MaxCell)
        return std::nullopt;
    return static_cast<std::size_t>(cell.x - MinCell) + static_cast<std::size_t>(cell.y - MinCell) * CellsPerSide;
}

std::optional<MapDataHeader> MapDataLoader::ReadHeader(MapDataReader& reader)
{
    MapDataHeader header;
    if (!reader.ReadInt16(header.cellsX) || !reader.ReadInt16(header.cellsZ))
        return std::nullopt;
    return header;
}

std::optional<MapCellRecord> MapDataLoader::ReadCellRecord(MapDataReader& reader)
{
    MapCellRecord record;
    std::int16_t x = 0;
    std::int16_t y = 0;
    if (!reader.ReadByte(record.kind) || !reader.ReadInt16(x) || !reader.ReadInt16(y)
        || !reader.ReadInt16(record.rotation))
        return std::nullopt;
    record.cell = {x, y};
    record.filled = true;
    return record;
}

MapReadResult MapDataLoader::ReadCellsInto(std::span<MapCellRecord> cells, MapDataReader& reader)
{
    assert(cells.size() == CellCount);
    MapReadResult result;
    // The data may end only here, between chunks; even one leftover byte counts as truncated.
    while (!AtEnd(reader)) {
        engine::Vector2Int chunk;
        // The key is read just to step over its bytes, as each record is placed by its own cell.
        if (!ReadChunkKey(reader, chunk)) {
            result.error = MapReadError::Truncated;
            return result;
        }
        for (int i = 0; i < RecordsPerChunk; ++i) {
            const auto record = ReadCellRecord(reader);
            if (!record) {
                result.error = MapReadError::Truncated;
                return result;
            }
            const auto index = CellIndex(record->cell);
            if (!index) {
                result.error = MapReadError::CellOutOfRange;
                return result;
            }
            cells[*index] = *record;
            // Counts writes, not distinct cells: a cell named twice adds two.
            ++result.records;
        }
    }
    return result;
}

MapReadResult MapDataLoader::ReadChunkTable(MapChunkTable& table, MapDataReader& reader)
{
    MapReadResult result;
    while (!AtEnd(reader)) {
        MapChunk chunk;
        if (!ReadChunkKey(reader, chunk.key)) {
            result.error = MapReadError::Truncated;
            return result;
        }
        if (table.contains(chunk.key)) {
            result.error = MapReadError::RepeatedChunk;
            return result;
        }
        chunk.records.reserve(RecordsPerChunk);
        for (int i = 0; i < RecordsPerChunk; ++i) {
            const auto record = ReadCellRecord(reader);
            if (!record) {
                result.error = MapReadError::Truncated;
                return result;
            }
            chunk.records.push_back(*record);
        }
        // Counted only once the chunk is complete, so a cut chunk adds nothing to the total or the
        // table.
        result.records += chunk.records.size();
        const engine::Vector2Int key = chunk.key;
        table.emplace(key, std::move(chunk));
    }
    return result;
}

} // namespace world
