#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2Int.h"

namespace board {

// Marks a board object standing on a cell, so that a click on it finds its cell.
class BoardCellTag : public engine::Behaviour {
public:
    engine::Vector2Int cell;
};

} // namespace board
