#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace foundation {

// Turns its object at a constant rate about an axis of its own space, timed by the client's
// frame timer (FrameTimer::DeltaTime).
class ConstantRotator : public engine::Behaviour {
public:
    // Degrees per second along Axis.
    float Speed = 10.0f;
    engine::Vector3 Axis;
    // Turns the other way at the same speed.
    bool Invert = false;

    void Start() override;
    void Update() override;

private:
    // Euler degrees per second; set when the behaviour starts.
    engine::Vector3 m_rate;
};

} // namespace foundation
