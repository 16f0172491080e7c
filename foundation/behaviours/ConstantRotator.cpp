/*
 * Fixes the rate once in Start and applies it each frame, so later changes to Speed, Axis or
 * Invert have no effect.
 */
#include "foundation/behaviours/ConstantRotator.h"

#include "foundation/FrameTimer.h"

#include "engine/core/Transform.h"

namespace foundation {

void ConstantRotator::Start()
{
    const float speed = Invert ? -Speed : Speed;
    m_rate = Axis * speed;
}

void ConstantRotator::Update()
{
    transform().Rotate(m_rate * FrameTimer::DeltaTime(), engine::Space::Self);
}

} // namespace foundation
