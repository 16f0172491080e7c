#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds binary map data byte by byte: a header of two int16 cell counts, then chunks of two
// int16 chunk coordinates and 25 records (uint8 kind, int16 x, y and rotation), little-endian.
namespace support {

struct MapRecord {
    std::uint8_t kind = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t rotation = 0;
};

class MapDataBuilder {
public:
    static constexpr int RecordsPerChunk = 25;

    // The header: the map's cell counts along x and z.
    explicit MapDataBuilder(std::int16_t cellsX = 1000, std::int16_t cellsZ = 1000)
    {
        Int16(cellsX);
        Int16(cellsZ);
    }

    // A chunk's coordinates; the caller adds its records.
    MapDataBuilder& ChunkHeader(std::int16_t chunkX, std::int16_t chunkZ)
    {
        Int16(chunkX);
        Int16(chunkZ);
        return *this;
    }

    MapDataBuilder& Record(const MapRecord& record)
    {
        m_bytes.push_back(static_cast<char>(record.kind));
        Int16(record.x);
        Int16(record.y);
        Int16(record.rotation);
        return *this;
    }

    // A whole chunk of the records; the last one is repeated to make up 25 (a repeat only
    // writes the same record again).
    MapDataBuilder& Chunk(std::int16_t chunkX, std::int16_t chunkZ, const std::vector<MapRecord>& records)
    {
        ChunkHeader(chunkX, chunkZ);
        for (int i = 0; i < RecordsPerChunk; ++i)
            Record(records.at(std::min<std::size_t>(static_cast<std::size_t>(i), records.size() - 1)));
        return *this;
    }

    // Every cell of the square from (x0, y0), `side` cells wide, in 5 x 5 chunks; kind by cell.
    template<typename KindOf>
    MapDataBuilder& Area(int x0, int y0, int side, KindOf kindOf)
    {
        for (int cx = 0; cx < side; cx += 5) {
            for (int cy = 0; cy < side; cy += 5) {
                ChunkHeader(static_cast<std::int16_t>((x0 + cx) / 5), static_cast<std::int16_t>((y0 + cy) / 5));
                for (int i = 0; i < 5; ++i) {
                    for (int j = 0; j < 5; ++j) {
                        const int x = x0 + cx + i;
                        const int y = y0 + cy + j;
                        Record({kindOf(x, y), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0});
                    }
                }
            }
        }
        return *this;
    }

    // Drops the last bytes (a file cut short).
    MapDataBuilder& Cut(std::size_t count)
    {
        m_bytes.resize(m_bytes.size() - count);
        return *this;
    }

    const std::string& Text() const { return m_bytes; }

private:
    void Int16(std::int16_t value)
    {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes.push_back(static_cast<char>(bits & 0xFF));
        m_bytes.push_back(static_cast<char>(bits >> 8));
    }

    std::string m_bytes;
};

} // namespace support
