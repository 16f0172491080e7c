#pragma once

#include "world/WorldObjectView.h"

#include "engine/di/Factory.h"

#include <string>

namespace world {

// Makes the record of another player or object from its id, unit type, variant and side; the
// container constructs the record with them (and injects its character factory).
class IWorldObjectViewFactory final : public engine::Factory<WorldObjectView, std::string, int, int, bool> { };

} // namespace world
