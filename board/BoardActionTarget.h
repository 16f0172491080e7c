#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2Int.h"

namespace board {

// The marker shown on a clicked free cell; a click on it sends the cell.
class BoardActionTarget : public engine::Behaviour {
public:
    engine::Vector2Int cell;
};

} // namespace board
