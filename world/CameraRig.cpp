#include "world/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "world/UnitCommandController.h"
#include "world/ViewRangeController.h"
#include "world/WorldLayerUtility.h"

#include <cmath>

namespace world {

namespace {

constexpr float MinimumDirectionLength = 0.00001f;

// The characters' layer is drawn by the world camera, the minimap marker's is not.
constexpr int CharacterLayerMask = 1 << WorldLayerUtility::CharacterLayer;
constexpr int MinimapMarkerLayerMask = 1 << WorldLayerUtility::MinimapMarkerLayer;

} // namespace

void CameraRig::Awake()
{
    m_camera = gameObject().GetComponent<engine::Camera>();
    if (m_camera)
        m_camera->SetCullingMask((m_camera->cullingMask() | CharacterLayerMask) & ~MinimapMarkerLayerMask);
}

void CameraRig::Start()
{
    const engine::Vector3 offset = transform().position() - Pivot();
    SetDistance(offset.magnitude());
    m_direction = offset.magnitude() > MinimumDirectionLength ? offset.normalized() : engine::Vector3::zero();
}

void CameraRig::LateUpdate() { transform().SetPosition(Pivot() + m_direction * m_distance); }

void CameraRig::SetDistance(float distance)
{
    if (std::isnan(distance))
        return;
    m_distance = engine::Mathf::Clamp(distance, minDistance, maxDistance);
    m_distanceChanged.Raise();
}

ui::IViewRangeController* CameraRig::ViewRange() { return gameObject().GetComponent<ViewRangeController>(); }

engine::Ray CameraRig::ScreenPointToRay(engine::Vector2 screenPoint) const
{
    if (!m_camera)
        return engine::Ray(transform().position(), transform().forward());
    return m_camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
}

engine::Vector3 CameraRig::Pivot() const
{
    if (!m_units)
        return engine::Vector3::zero();
    return m_units->AvatarPosition() + engine::Vector3::up() * PivotHeight;
}

} // namespace world
