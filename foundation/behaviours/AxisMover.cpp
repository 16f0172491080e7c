/*
 * Turns the two input axes into a step and adds it to the object's position every frame.
 */
#include "foundation/behaviours/AxisMover.h"

#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace foundation {

void AxisMover::Update()
{
    float h = 0.0f;
    float v = 0.0f;
    ReadAxes(h, v);
    // Scaling by the frame time keeps the speed independent of the frame rate: at full axis and
    // Speed 30, a frame of 0.02 s moves 0.6 units.
    const float step = Speed * engine::Time::deltaTime();
    transform().SetPosition(transform().position() + engine::Vector3(h * step, v * step, 0.0f));
}

void AxisMover::ReadAxes(float& h, float& v)
{
    h = engine::Input::GetAxis(TextConstants::InputAxisA);
    v = engine::Input::GetAxis(TextConstants::InputAxisB);
}

void AxisMover::ReadTouchDelta(float& dx, float& dy)
{
    // Zeroed first so that both early returns leave the caller with (0, 0).
    dx = 0.0f;
    dy = 0.0f;
    if (engine::Input::touchCount() < 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved)
        return;
    dx = touch.deltaPosition.x;
    dy = touch.deltaPosition.y;
}

} // namespace foundation
