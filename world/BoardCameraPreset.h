#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector3.h"

namespace world {

class IBoardCameraView;

// Puts the battle board's camera into a fixed view: a focus, view angles and an optional
// distance, when it starts (applyOnStart) or when asked.
class BoardCameraPreset : public engine::Behaviour {
public:
    // Found on the object, its children or its parents when unset.
    engine::Transient<IBoardCameraView*> cameraController;
    engine::Vector3 focus { 0.3f, 16.32f, -9.5f };
    engine::Vector3 angles { 64.0f, 0.0f, 0.0f };
    // 0 or less: no distance (the camera's farthest).
    float distance = -1.0f;
    bool applyOnStart = false;

    BoardCameraPreset() = default;

    void Start() override;
    // Logs a warning when there is no camera to set.
    void Apply();
};

} // namespace world
