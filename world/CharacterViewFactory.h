#pragma once

#include "world/CharacterView.h"

#include "engine/di/Factory.h"

namespace world {

// Makes character models by unit type, variant and side; its creator is UnitModelFactory. The
// world and the battle board hold it.
class CharacterViewFactory final : public engine::Factory<CharacterView, int, int, bool> { };

} // namespace world
