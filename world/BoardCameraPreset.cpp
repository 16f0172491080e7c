/*
 * Hands a stored view to the board camera, looking the camera up on first need and keeping it for
 * later calls.
 */
#include "world/BoardCameraPreset.h"

#include "world/IBoardCameraView.h"
#include "world/TextConstantsBoardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace world {


void BoardCameraPreset::Start()
{
    if (applyOnStart)
        Apply();
}

void BoardCameraPreset::Apply()
{
    if (!cameraController) {
        cameraController = gameObject().GetComponent<IBoardCameraView>();
        if (!cameraController)
            cameraController = gameObject().GetComponentInChildren<IBoardCameraView>(true);
        if (!cameraController)
            cameraController = gameObject().GetComponentInParent<IBoardCameraView>(true);
    }
    if (!cameraController) {
        engine::Debug::LogWarning(TextConstants::CameraPresetMissingWarning);
        return;
    }
    // The default distance of -1 is passed as no distance; 12 would be passed as 12.
    cameraController->SetView(focus, angles, distance > 0.0f ? std::optional<float>(distance) : std::nullopt);
}

} // namespace world
