/*
 * Steps yaw and pitch from the frame's inputs, places the camera around its target and turns
 * screen points into rays.
 */
#include "board/BoardOrbitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace board {

void BoardOrbitCamera::Awake() { viewCamera = GetComponent<engine::Camera>(); }

void BoardOrbitCamera::LateUpdate()
{
    // Must run before the inputs are cleared, or they would never reach the angles. They are
    // cleared even without a target, so no input piles up.
    Apply();
    yawInput = 0.0f;
    pitchInput = 0.0f;
}

void BoardOrbitCamera::Apply()
{
    if (!target)
        return;
    const engine::Quaternion rotation = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    const engine::Vector3 offset = rotation * engine::Vector3 { 0.0f, 0.0f, -distance };
    yaw += yawInput * speed * InputScale;
    pitch = ClampAngle(pitch - pitchInput * speed * InputScale, pitchMin, pitchMax);
    transform().SetLocalRotation(rotation);
    transform().SetLocalPosition(target->localPosition() + offset);
}

engine::Ray BoardOrbitCamera::ScreenRay(engine::Vector2 point) const
{
    if (!viewCamera)
        return {};
    return viewCamera->ScreenPointToRay({ point.x, point.y, 0.0f });
}

float BoardOrbitCamera::ClampAngle(float angle, float min, float max)
{
    // One turn at most is undone: with limits -20 to 80, 370 becomes 10, but 800 becomes 440 and
    // ends at 80.
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return std::clamp(angle, min, max);
}

} // namespace board
