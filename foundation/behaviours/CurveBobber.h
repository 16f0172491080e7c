#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimationCurve.h"

namespace foundation {

// Bobs its object up and down along a curve over a repeating phase, optionally spinning it,
// once per frame at the end of the frame while Run stays set.
class CurveBobber : public engine::Behaviour {
public:
    CurveBobber() = default;

    // Height offset over the phase, sampled from 0 until the phase has passed 1.
    engine::AnimationCurve Curve;
    // Phase per second of scaled game time.
    float CycleSpeed = 0.0f;
    // Degrees per second about SpinAxis; 0 does not spin.
    float SpinSpeed = 0.0f;
    // Clearing it ends the routine at its next step.
    bool Run = true;
    engine::Vector3 SpinAxis = engine::Vector3(0.0f, 1.0f, 0.0f);

    void Start() override;

    float Phase() const { return m_phase; }
    engine::Vector3 BasePosition() const { return m_basePosition; }

private:
    engine::Routine Bob();

    engine::Transient<engine::Vector3> m_basePosition;
    engine::Transient<float> m_baseHeight;
    engine::Transient<float> m_phase;
    engine::Transient<engine::Coroutine> m_routine;
};

} // namespace foundation
