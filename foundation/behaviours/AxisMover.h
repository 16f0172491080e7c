#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// Moves its object in x and y with the two input axes; z is left alone.
class AxisMover : public engine::Behaviour {
public:
    // World units per second at full axis.
    float Speed = 30.0f;

    void Update() override;

    // The two input axes' values this frame.
    static void ReadAxes(float& h, float& v);
    // The first touch's movement since the last frame while it moves; otherwise (0, 0).
    static void ReadTouchDelta(float& dx, float& dy);
};

} // namespace foundation
