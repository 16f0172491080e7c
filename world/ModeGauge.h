#pragma once

#include "engine/core/Behaviour.h"

namespace world {

// The scene's gauge of the command mode: the activity's value, shown while the mode lasts.
class ModeGauge final : public engine::Behaviour {
public:
    float Value() const { return m_value; }
    void SetValue(float value) { m_value = value; }

private:
    float m_value = 0.0f;
};

} // namespace world
