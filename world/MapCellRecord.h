#pragma once

#include "engine/math/Vector2Int.h"

#include <cstdint>

namespace world {

// The fixed record of one 5-unit cell of the map. A record the map data never filled is all zero
// (kind 0 at cell (0, 0)) and is not filled.
struct MapCellRecord {
    // Selects the prefab of the cell's object (the pool key of its MapCellObject).
    std::uint8_t kind = 0;
    // Set by the map data loader; a cell without data gets no object.
    bool filled = false;
    // The grid cell (x along world x, y along world z).
    engine::Vector2Int cell;
    // Degrees about the vertical axis.
    std::int16_t rotation = 0;
};

// The whole map is one array of these; the flag rides in the padding after the kind.
static_assert(sizeof(MapCellRecord) == 16);

} // namespace world
