/*
 * Places a camera on an orbit around a focus point on the board, described by yaw, pitch, distance
 * and a horizontal pan offset. Mouse, wheel and touch input only change those values; ApplyPose
 * then clamps them and writes the transform. The limits come from the default view and the board's
 * bounds, so they are recomputed whenever either changes. A view preference can replace the orbit
 * with a fixed local pose, and another decides whether dragging orbits or pans.
 */
#include "board/BoardCameraController.h"

#include "board/TextConstantsBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AudioListener.h"
#include "engine/render/Camera.h"
#include "foundation/settings/ScreenMetrics.h"
#include "ui/model/ViewPreferences.h"
#include "world/TextConstantsWorld.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

engine::Vector3 Flat(engine::Vector3 v) { return { v.x, 0.0f, v.z }; }

// Vectors of length 0.00001 or less give zero, which avoids dividing by a vanishing length.
engine::Vector3 NormalisedOrZero(engine::Vector3 v)
{
    const float length = v.magnitude();
    return length <= 0.00001f ? engine::Vector3::zero() : v / length;
}

} // namespace


// The limits come first because the starting distance is the farthest one allowed. The controller
// then switches itself off until SetActive turns it on.
void BoardCameraController::Awake()
{
    m_camera = GetComponent<engine::Camera>();
    m_companion = GetComponent<engine::AudioListener>();
    RecomputeLimits();
    m_yaw = defaultAngles.y;
    m_distance = std::max(minDistance, *m_maxDistance);
    ApplyPreferences();
    SetEnabled(false);
}

// Preferences are applied at once as well as on change, because OnDisable drops the subscription
// and a change made meanwhile would be missed. The Empty check prevents a second subscription.
void BoardCameraController::OnEnable()
{
    if (m_subscriptions.Empty())
        m_subscriptions += ui::ViewPreferences::Changed().Add([this] { ApplyPreferences(); });
    ApplyPreferences();
}

void BoardCameraController::OnDisable()
{
    m_subscriptions.Clear();
}

void BoardCameraController::SetActive(bool on)
{
    SetEnabled(on);
    if (m_camera)
        m_camera->SetEnabled(on);
    if (m_companion)
        m_companion->SetEnabled(on);
    if (!on)
        return;
    // In the fixed view this already sets the pose, so only the orbit needs ApplyPose afterwards.
    ApplyPreferences();
    if (!m_fixedView)
        ApplyPose();
}

// Entering the fixed view drops the pan and snaps to the fixed pose. Leaving it restarts the orbit
// from the default angles at the farthest distance. With no such switch, only the drag mode
// changes and the current view stays.
void BoardCameraController::ApplyPreferences()
{
    const bool wasFixed = m_fixedView;
    m_fixedView = ui::ViewPreferences::CameraFlagB();
    m_orbitMode = ui::ViewPreferences::CameraFlagA();
    if (m_fixedView) {
        m_panOffset = engine::Vector3::zero();
        ApplyFixedPose();
    } else if (wasFixed) {
        RecomputeLimits();
        m_distance = *m_maxDistance;
        m_yaw = defaultAngles.y;
        ApplyPose();
    }
}

// Works in the parent's space, unlike ApplyPose, which writes a world position and rotation.
void BoardCameraController::ApplyFixedPose()
{
    transform().SetLocalPosition(fixedLocalPosition);
    transform().SetLocalRotation(engine::Quaternion::Euler(fixedLocalEuler));
    transform().SetLocalScale(engine::Vector3::one());
}

// Follows the default view ray to the plane y = 0.5. From height 10.5 with direction.y = -0.5,
// that is (0.5 - 10.5) / -0.5 = 20 units along. A nearly level ray, or one that meets the plane
// behind the camera, falls back to the point at y = 0.5 with the camera's x and z.
engine::Vector3 BoardCameraController::DefaultFocusPoint() const
{
    const engine::Vector3 direction = engine::Quaternion::Euler(defaultAngles) * engine::Vector3::forward();
    if (std::abs(direction.y) > 0.001f) {
        const float along = (0.5f - defaultPosition.y) / direction.y;
        if (along > 0.0f)
            return defaultPosition + direction * along;
    }
    return { defaultPosition.x, 0.5f, defaultPosition.z };
}

// Also resets pitch and yaw to the defaults, which DistanceShowingBoard then reads; a caller that
// wants to keep the yaw must save it first.
void BoardCameraController::RecomputeLimits()
{
    m_pitch = std::clamp(defaultAngles.x, minPitch, maxPitch);
    m_yaw = defaultAngles.y;
    const engine::Vector3 target = m_hasBoard ? m_boardCentre : DefaultFocusPoint();
    const engine::Vector3 offset = defaultPosition - target;
    float reach = offset.magnitude();
    if (reach < minDistance + 0.01f) {
        const float alongView = engine::Vector3::Dot(offset, engine::Quaternion::Euler(defaultAngles) * engine::Vector3::back());
        reach = std::max(alongView, minDistance + 0.01f);
    }
    // The 0.01 keeps the farthest distance above the nearest, leaving ClampPan a zoom range to
    // divide by.
    m_maxDistance = std::max(reach, minDistance + 0.01f);
    // The farthest view shows the whole board, however far the default view stands.
    if (*m_hasBoard)
        m_maxDistance = std::max(*m_maxDistance, DistanceShowingBoard());
}

// Returns 0 when there is no camera or no usable field of view; the caller takes the larger value,
// so 0 leaves its limit unchanged.
float BoardCameraController::DistanceShowingBoard() const
{
    const engine::Camera* camera = m_camera.value.get();
    if (!camera)
        return 0.0f;
    const float tanVertical = std::tan(camera->fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
    const float aspect = camera->aspect();
    const float tanHorizontal = tanVertical * (std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f);
    // Written as a negation so that NaN is rejected too.
    if (!(tanVertical > 0.0f) || !std::isfinite(tanVertical))
        return 0.0f;
    // Each corner of the board's bounds, seen from the orbit's rotation about the board centre: a
    // camera at distance d looks along +z, so the corner lies in view once d + z covers its
    // sideways and upward offsets.
    const engine::Quaternion toView = engine::Quaternion::Inverse(engine::Quaternion::Euler(*m_pitch, *m_yaw, 0.0f));
    const engine::Bounds& bounds = *m_boardBounds;
    float distance = 0.0f;
    // The three bits of corner pick the sign on x, y and z: corner 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 point { bounds.center.x + ((corner & 1) ? bounds.extents.x : -bounds.extents.x),
            bounds.center.y + ((corner & 2) ? bounds.extents.y : -bounds.extents.y),
            bounds.center.z + ((corner & 4) ? bounds.extents.z : -bounds.extents.z) };
        const engine::Vector3 local = toView * (point - *m_boardCentre);
        // With local.x = 6, local.z = -2 and tanHorizontal = 0.5, the sideways need is 6 / 0.5 + 2
        // = 14. The largest need over all corners wins.
        distance = std::max({ distance, std::abs(local.x) / tanHorizontal - local.z, std::abs(local.y) / tanVertical - local.z });
    }
    return distance;
}

// Starts the view afresh for a board: no pan, default angles, farthest distance. Bounds with a
// diagonal under 0.1 are replaced by a cube 10 units wide.
void BoardCameraController::FitToBoard(engine::Bounds bounds)
{
    if (bounds.size().sqrMagnitude() < 0.01f)
        bounds.extents = { 5.0f, 5.0f, 5.0f };
    m_boardBounds = bounds;
    m_hasBoard = true;
    // The orbit centre sits 0.5 above the bottom of the bounds, whatever their height. It must be
    // set before RecomputeLimits, which measures from it.
    m_boardCentre = { bounds.center.x, bounds.center.y - bounds.extents.y + 0.5f, bounds.center.z };
    m_panOffset = engine::Vector3::zero();
    m_focus = *m_boardCentre;
    RecomputeLimits();
    m_distance = *m_maxDistance;
    m_yaw = defaultAngles.y;
    // The preference is also read directly, because m_fixedView is refreshed only by
    // ApplyPreferences and may lag while the controller is disabled.
    if (m_fixedView || ui::ViewPreferences::CameraFlagB())
        ApplyFixedPose();
    else
        ApplyPose();
}

// Takes new bounds without restarting the view: yaw, pan and distance carry over, subject to the
// new limits. Nearly empty bounds are ignored here, not replaced as in FitToBoard.
void BoardCameraController::UpdateBoardBounds(engine::Bounds bounds)
{
    if (bounds.size().sqrMagnitude() < 0.01f)
        return;
    const float yaw = m_yaw;
    m_boardBounds = bounds;
    m_hasBoard = true;
    m_boardCentre = { bounds.center.x, bounds.center.y - bounds.extents.y + 0.5f, bounds.center.z };
    RecomputeLimits();
    m_yaw = yaw;
    if (m_fixedView || ui::ViewPreferences::CameraFlagB()) {
        ApplyFixedPose();
        return;
    }
    ClampPan();
    ApplyPose();
}

// The given view becomes the default that later resets return to. Without a distance the camera
// goes to the farthest one.
void BoardCameraController::SetView(engine::Vector3 position, engine::Vector3 angles, std::optional<float> distance)
{
    defaultPosition = position;
    defaultAngles = angles;
    // Must follow the new defaults and precede the distance, whose upper bound it sets; std::clamp
    // needs that bound to be no lower than minDistance.
    RecomputeLimits();
    m_yaw = angles.y;
    m_pitch = std::clamp(angles.x, minPitch, maxPitch);
    m_distance = distance ? std::clamp(*distance, minDistance, *m_maxDistance) : m_maxDistance;
    m_panOffset = engine::Vector3::zero();
    ApplyPose();
}

void BoardCameraController::Update()
{
    if (!m_camera || !m_camera->enabled())
        return;
    if (m_fixedView) {
        // Repeated every frame, so anything else that moves the transform is overridden.
        ApplyFixedPose();
        return;
    }
    HandleMouse();
    const float scroll = engine::Input::mouseScrollDelta().y;
    if (scroll != 0.0f)
        m_distance -= scroll * wheelZoomSpeed * 0.35f;
    HandleTouch();
    ApplyPose();
}

void BoardCameraController::HandleMouse()
{
    if (!engine::Input::GetMouseButton(1))
        return;
    const float h = engine::Input::GetAxis(TextConstants::InputAxisD);
    const float v = -engine::Input::GetAxis(TextConstants::InputAxisC);
    if (m_orbitMode)
        Orbit(h * mouseOrbitSpeed, v * mouseOrbitSpeed);
    else
        Pan(-h * mousePanSpeed, v * mousePanSpeed);
}

// Movement is divided by the screen diagonal, so a gesture covering the same share of the screen
// has the same effect at any resolution. On a diagonal of 2000, fingers spreading from 300 to 400
// pixels apart shorten the distance by 0.05 * pinchZoomSpeed.
void BoardCameraController::HandleTouch()
{
    const std::vector<engine::Touch>& touches = engine::Input::State().touches();
    const float diagonal = std::max(1.0f, foundation::ScreenMetrics::DiagonalPixels());
    if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Moved) {
        const engine::Vector2 delta = touches[0].deltaPosition;
        if (m_orbitMode)
            Orbit(delta.x / diagonal * touchOrbitSpeed, -delta.y / diagonal * touchOrbitSpeed);
        else
            Pan(-(delta.x / diagonal) * touchPanSpeed, -(delta.y / diagonal) * touchPanSpeed);
    } else if (touches.size() == 2 && m_previousTouches->size() == 2) {
        const float now = (touches[1].position - touches[0].position).magnitude();
        const float before = ((*m_previousTouches)[1].position - (*m_previousTouches)[0].position).magnitude();
        m_distance -= (now - before) / diagonal * pinchZoomSpeed;
    }
    // Stored on every call, even with no touches, so a pinch needs two fingers in two successive
    // calls and its first frame causes no jump.
    m_previousTouches = touches;
}

void BoardCameraController::Orbit(float deltaYaw, float deltaPitch)
{
    m_yaw += deltaYaw;
    m_pitch = std::clamp(m_pitch + deltaPitch, minPitch, maxPitch);
}

// Moves along the ground whatever the pitch, and in proportion to the distance, so a drag shifts
// the view further when zoomed out. Looking straight down, forward flattens to nothing and the pan
// is skipped.
void BoardCameraController::Pan(float dx, float dy)
{
    const float scale = std::max(*m_distance, minDistance);
    const engine::Quaternion rotation = engine::Quaternion::Euler(m_pitch, m_yaw, 0.0f);
    const engine::Vector3 right = Flat(rotation * engine::Vector3::right());
    const engine::Vector3 forward = Flat(rotation * engine::Vector3::forward());
    if (right.sqrMagnitude() < 0.0001f || forward.sqrMagnitude() < 0.0001f)
        return;
    const engine::Vector3 move = (NormalisedOrZero(forward) * dy + NormalisedOrZero(right) * dx) * scale;
    m_panOffset->x += move.x;
    m_panOffset->z += move.z;
    ClampPan();
}

// The room to pan grows from none at the farthest distance to the full extent plus margin at the
// nearest. With distances 5 to 25, a distance of 15 gives zoom 0.5; an extent of 8 and margin of 2
// then allow 5 units either way.
void BoardCameraController::ClampPan()
{
    if (!m_hasBoard) {
        m_panOffset = engine::Vector3::zero();
        return;
    }
    const float span = minDistance - m_maxDistance;
    const float zoom = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((m_distance - m_maxDistance) / span);
    const float limitX = std::max(0.0f, m_boardBounds->extents.x + panMargin) * zoom;
    const float limitZ = std::max(0.0f, m_boardBounds->extents.z + panMargin) * zoom;
    m_panOffset->x = std::clamp(m_panOffset->x, -limitX, limitX);
    m_panOffset->z = std::clamp(m_panOffset->z, -limitZ, limitZ);
    m_panOffset->y = 0.0f;
}

void BoardCameraController::ApplyPose()
{
    // Clamped before ClampPan, which derives the pan limits from the distance.
    m_distance = std::clamp(*m_distance, minDistance, std::max(minDistance, *m_maxDistance));
    if (m_fixedView || m_orbitMode)
        m_panOffset = engine::Vector3::zero();
    else
        ClampPan();
    m_focus = m_boardCentre + m_panOffset;
    if (m_hasBoard)
        m_focus->y = m_boardCentre->y;
    const engine::Quaternion rotation = engine::Quaternion::Euler(m_pitch, m_yaw, 0.0f);
    // Steps back from the focus along the view direction, so the focus stays in the middle of the
    // picture.
    const engine::Vector3 position = m_focus + rotation * engine::Vector3 { 0.0f, 0.0f, -m_distance };
    transform().SetPosition(position);
    transform().SetRotation(engine::Quaternion::LookRotation(NormalisedOrZero(m_focus - position), engine::Vector3::up()));
}

} // namespace board
