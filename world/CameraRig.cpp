/*
 * Keeps the camera on a line from a pivot above the avatar, described by a unit direction and a
 * wanted distance. Orbit turns the rig and refreshes the direction, Zoom and SetDistance change
 * the distance, and each late update turns the two back into a position, pulled in where a
 * collider is in the way. The wanted distance survives such a pull, so the camera returns once the
 * way is free. Start must run before the first late update, since it derives both values from the
 * rig's placement.
 */
#include "world/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "foundation/settings/ScreenMetrics.h"
#include "ui/screens/ScreenSwitcher.h"
#include "world/CharacterView.h"
#include "world/UnitCommandController.h"
#include "world/ViewRangeController.h"
#include "world/WorldLayerUtility.h"

#include <algorithm>
#include <cmath>

namespace world {

namespace {

constexpr float MinimumDirectionLength = 0.00001f;
// Compared with squared lengths, so it stands for an input length of 0.00001.
constexpr float ZeroInput = 1e-10f;
constexpr float ObstacleMargin = 0.8f;
// Finger travel is measured in screen diagonals; a screen not yet sized counts as one pixel.
constexpr float MinimumDiagonal = 1.0f;

} // namespace

void CameraRig::Construct(UnitCommandController& units, ui::ScreenSwitcher& screens, WorldScreen worldScreen)
{
    m_units = &units;
    m_screens = &screens;
    m_worldScreen = &worldScreen.get();
}

void CameraRig::Awake()
{
    m_camera = gameObject().GetComponent<engine::Camera>();
    if (m_camera)
        m_camera->SetCullingMask((m_camera->cullingMask() | WorldLayerUtility::CharacterMask) & ~WorldLayerUtility::MinimapMarkerMask);
}

void CameraRig::Start()
{
    m_pitchReference = 0.0f;
    // The distance is clamped here: with the default limits, a rig standing 14 from the pivot
    // starts at 10 and is moved in by the next late update.
    SetDistance((transform().position() - Pivot()).magnitude());
    UpdateDirection();
}

void CameraRig::UpdateDirection()
{
    const engine::Vector3 offset = transform().position() - Pivot();
    // Zero stands for a rig on the pivot itself; ObstructedDistance then casts no ray.
    m_direction = offset.magnitude() > MinimumDirectionLength ? offset.normalized() : engine::Vector3::zero();
}

void CameraRig::LateUpdate()
{
    // Placed before the screen check, so the camera follows the avatar on other screens too. Orbit
    // then also starts from a position that matches the avatar's current one, while a zoom shows
    // at the next placement.
    PlaceCamera();
    if (!m_screens || !m_worldScreen || !m_screens->IsShown(m_worldScreen.value))
        return;
    ReadInput();
}

void CameraRig::PlaceCamera()
{
    const CharacterView* avatar = m_units ? m_units->Avatar() : nullptr;
    const engine::Vector3 pivot = Pivot();
    const float distance
        = ObstructedDistance(pivot, m_direction, m_distance, maxDistance, avatar ? &avatar->transform() : nullptr);
    transform().SetPosition(pivot + m_direction * distance);
}

void CameraRig::ReadInput()
{
    using engine::Input;
    if (Input::GetMouseButton(1))
        Orbit({Input::GetAxis(TextConstants::InputAxisD), Input::GetAxis(TextConstants::InputAxisC)}, 0);
    const engine::Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.sqrMagnitude() >= ZeroInput)
        Zoom(wheel);

    const std::vector<engine::Touch>& touches = Input::State().touches();
    const float diagonal = std::max(MinimumDiagonal, foundation::ScreenMetrics::DiagonalPixels());
    if (touches.size() == 1) {
        Orbit(touches[0].deltaPosition / diagonal, 1);
    } else if (touches.size() == 2 && m_previousTouches->size() == 2) {
        const std::vector<engine::Touch>& previous = *m_previousTouches;
        // Positive when the fingers spread. From 300 to 360 pixels apart on a 1200 pixel diagonal
        // gives 0.05, and Zoom moves the camera away.
        const float spread = (touches[1].position - touches[0].position).magnitude()
            - (previous[0].position - previous[1].position).magnitude();
        Zoom({0.0f, spread / diagonal});
    }
    // Stored on frames without two fingers as well, so the first frame of a pinch has nothing to
    // compare with and just records the touches.
    m_previousTouches = touches;
}

float CameraRig::ObstructedDistance(engine::Vector3 pivot, engine::Vector3 direction, float distance,
    float maxDistance, const engine::Transform* own)
{
    if (direction.sqrMagnitude() < ZeroInput)
        return distance;
    float result = distance;
    // The ray has the full maximum length, but hits beyond the wanted distance change nothing:
    // with 8 wanted, a wall at 5 gives 4 and a wall at 9 leaves 8.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(pivot, direction, maxDistance)) {
        // Asked at every hit, so that parts the avatar gains later (equipment) count as its own.
        if (own && hit.collider && hit.collider->transform().IsChildOf(*own))
            continue;
        const float away = (hit.point - pivot).magnitude();
        if (away < distance)
            result = std::min(result, ObstacleMargin * away);
    }
    return result;
}

void CameraRig::Orbit(engine::Vector2 input, int source)
{
    if (input.sqrMagnitude() < ZeroInput)
        return;
    // Frame time enters in mode 1 alone; otherwise the input is already an amount per frame. At
    // the default speed, a finger moving a tenth of the diagonal turns the camera by 20 degrees.
    const engine::Vector2 step = orbitMode == 1 ? input.normalized() * (directionOrbitSpeed * engine::Time::deltaTime())
                                                : input * (source == 1 ? touchOrbitSpeed : axisOrbitSpeed);
    const engine::Vector3 pivot = Pivot();
    engine::Transform& own = transform();
    // Position and rotation take the same turn, so the pivot keeps its place in the view.
    const auto turn = [&](const engine::Quaternion& q) {
        own.SetPosition(q * (own.position() - pivot) + pivot);
        own.SetRotation(q * own.rotation());
    };
    if (!engine::Mathf::Approximately(step.x, 0.0f))
        turn(engine::Quaternion::AngleAxis(step.x, engine::Vector3::up()));
    const float pitched = m_pitch + step.y;
    // With the default limits, a step of 3 at pitch 28 is dropped and the pitch stays 28, not 30.
    // The yaw above has been applied regardless.
    if (!engine::Mathf::Approximately(step.y, 0.0f) && pitched > m_pitchReference + minPitch
        && pitched < m_pitchReference + maxPitch) {
        turn(engine::Quaternion::AngleAxis(step.y, own.right()));
        m_pitch = pitched;
    }
    // Without this the next PlaceCamera would put the rig back on the old direction.
    UpdateDirection();
}

void CameraRig::Zoom(engine::Vector2 input)
{
    if (input.sqrMagnitude() < ZeroInput)
        return;
    // At 60 frames per second and the default speed this is about 0.17 per call, however large the
    // input.
    SetDistance(m_distance + engine::Time::deltaTime() * input.normalized().y * zoomSpeed);
}

void CameraRig::SetDistance(float distance)
{
    // A stored NaN would carry over into each later zoom and position.
    if (std::isnan(distance))
        return;
    m_distance = engine::Mathf::Clamp(distance, minDistance, maxDistance);
    // Raised even when clamping leaves the distance as it was.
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
