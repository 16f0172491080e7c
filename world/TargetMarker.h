#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace world {

// The marker shown at the avatar's walk target.
class TargetMarker final : public engine::Behaviour {
public:
    void ShowAt(engine::Vector3 position);
    void Hide();
};

} // namespace world
