/*
 * Start records the local position as the base, and the Bob coroutine then sets the height to that
 * base plus the curve's value.
 */
#include "foundation/behaviours/CurveBobber.h"

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

namespace foundation {


void CurveBobber::Start()
{
    m_basePosition = transform().localPosition();
    m_baseHeight = m_basePosition->y;
    m_phase = 0.0f;
    if (Run)
        m_routine = StartCoroutine(Bob());
}

engine::Routine CurveBobber::Bob()
{
    while (Run) {
        const float dt = engine::Time::deltaTime();
        // The phase restarts at 0 without carrying the excess: 0.98 plus a step of 0.05 is sampled
        // at 1.03, and the next frame is back at 0.
        if (m_phase < 1.0f)
            m_phase += dt * CycleSpeed;
        else
            m_phase = 0.0f;
        transform().SetLocalPosition(
            engine::Vector3(m_basePosition->x, Curve.Evaluate(m_phase) + m_baseHeight, m_basePosition->z));
        if (SpinSpeed != 0.0f)
            transform().Rotate(SpinAxis, dt * SpinSpeed);
        co_await engine::WaitForEndOfFrame {};
    }
}

} // namespace foundation
