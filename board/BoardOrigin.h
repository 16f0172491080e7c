#pragma once

#include "engine/math/Vector3.h"

namespace board {

// Where the board controller puts its transform when the board is reset.
struct BoardOrigin {
    static constexpr engine::Vector3 Position = engine::Vector3::zero();
};

} // namespace board
