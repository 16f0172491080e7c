#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace board {

// A camera that orbits its target at a distance: yaw and pitch come from the two inputs of the
// frame (set from outside the board and cleared after each frame), the pitch kept within its
// limits. An angle change takes effect on the next frame.
class BoardOrbitCamera : public engine::Behaviour {
public:
    // Angle change per input unit and frame: speed x InputScale degrees.
    static constexpr float InputScale = 0.02f;

    float distance = 5.0f;
    float speed = 250.0f;
    float pitchMin = -20.0f;
    float pitchMax = 80.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    // The camera on the same object, found on wake.
    engine::Ref<engine::Camera> viewCamera;
    engine::Ref<engine::Transform> target;
    float yawInput = 0.0f;
    float pitchInput = 0.0f;

    void Awake() override;
    // Apply, then clears the inputs.
    void LateUpdate() override;

    // Places the camera behind the target and steps the angles by the inputs; nothing without a
    // live target.
    void Apply();
    // The ray through the screen point; an empty ray at the origin without a camera.
    engine::Ray ScreenRay(engine::Vector2 point) const;

    // Wraps an angle beyond one turn back once, then clamps it.
    static float ClampAngle(float angle, float min, float max);
};

} // namespace board
