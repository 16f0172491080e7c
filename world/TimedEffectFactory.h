#pragma once

#include "world/TimedEffect.h"

#include "engine/di/Factory.h"
#include "engine/math/Vector3.h"

#include <string>

namespace world {

// Makes a timed effect by name at a position with a lifetime; its creator is TimedEffectCreator.
class TimedEffectFactory final : public engine::Factory<TimedEffect, std::string, engine::Vector3, float> { };

} // namespace world
