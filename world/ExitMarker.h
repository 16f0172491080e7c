#pragma once

#include "engine/core/Behaviour.h"

namespace world {

// Marks the world's way out: a click on it asks whether the player leaves the world (while no
// guide walks with the avatar).
class ExitMarker final : public engine::Behaviour {
};

} // namespace world
