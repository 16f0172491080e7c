#pragma once

#include "engine/core/Behaviour.h"

namespace world {

// The scene behaviour that runs the world controller's routines: a plain service has no frame
// of its own to run them on.
class WorldRoutineHost final : public engine::Behaviour {
};

} // namespace world
