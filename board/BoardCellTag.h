#pragma once

#include "board/BoardGridMath.h"

#include "engine/core/Behaviour.h"

namespace board {

// The packed cell of a board object, a cell mark or the selection marker.
class BoardCellTag : public engine::Behaviour {
public:
    CellKey cell = 0;
};

// A cell that takes an action when clicked: a click on it sends the cell's action at once.
class BoardActionTarget : public engine::Behaviour {
public:
    CellKey cell = 0;
};

} // namespace board
