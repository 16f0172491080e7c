/*
 * Start sets up the layers once, and LateUpdate then places the camera and the marker from the
 * avatar's position. Nothing moves until Construct has supplied the units, and the marker is
 * optional throughout.
 */
#include "world/MinimapCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "world/UnitCommandController.h"
#include "world/WorldLayerUtility.h"

namespace world {

void MinimapCamera::Start()
{
    // Clears just these bits, so the rest of the camera's mask stays as configured.
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->SetCullingMask(camera->cullingMask() & ~(WorldLayerUtility::CharacterMask | WorldLayerUtility::BoardMask));
    if (marker)
        WorldLayerUtility::SetLayerRecursive(marker->gameObject(), WorldLayerUtility::MinimapMarkerLayer);
}

void MinimapCamera::LateUpdate()
{
    if (!m_units)
        return;
    const engine::Vector3 avatar = m_units->AvatarPosition();
    transform().SetPosition(avatar + engine::Vector3::up() * CameraHeight);
    if (!marker)
        return;
    marker->SetPosition(avatar + engine::Vector3::up() * MarkerHeight);
    const float yaw = engine::Quaternion::LookRotation(m_units->AvatarForward(), engine::Vector3::up()).eulerAngles().y;
    // The heading about the up axis becomes a turn about the marker's own z axis with the sign
    // reversed: a yaw of 90 gives -90.
    marker->SetLocalEulerAngles({0.0f, 0.0f, -yaw});
}

} // namespace world
