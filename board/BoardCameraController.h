#pragma once

#include "world/IBoardCameraView.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/input/Touch.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <vector>

namespace engine {
class AudioListener;
class Camera;
} // namespace engine

namespace board {

// The battle board's camera: an orbit around a focus over the board (yaw, pitch, a distance
// between limits worked out from the board's size) and a pan that the zoom allows only as far as
// it is zoomed in. Right-button drag pans (or orbits, with the first view preference), the wheel
// zooms; one finger drags and two pinch. The second view preference freezes the camera in one
// fixed pose. Idle until SetActive(true). Main thread only.
class BoardCameraController : public engine::Behaviour, public world::IBoardCameraView {
public:
    float mousePanSpeed = 0.05833334f;
    float touchPanSpeed = 0.2f;
    float mouseOrbitSpeed = 0.5f;
    float touchOrbitSpeed = 160.0f;
    float minPitch = 15.0f;
    float maxPitch = 85.0f;
    float wheelZoomSpeed = 12.0f;
    float pinchZoomSpeed = 40.0f;
    float minDistance = 3.0f;
    engine::Vector3 defaultPosition { 0.3f, 16.32f, -9.5f };
    engine::Vector3 defaultAngles { 64.0f, 0.0f, 0.0f };
    engine::Vector3 fixedLocalPosition { 0.0f, 9.33f, 11.36f };
    engine::Vector3 fixedLocalEuler { -216.553f, 0.1340027f, 180.01f };
    float panMargin = 2.0f;

    BoardCameraController() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // On or off, with its camera and companion; on applies the preferences and the pose.
    void SetActive(bool on);
    // A newly built board: the default yaw at the farthest distance. Empty bounds are framed as
    // a box of 10 around their centre.
    void FitToBoard(engine::Bounds bounds);
    // Changed bounds of the same board: yaw, distance and pan stay. Empty bounds change nothing.
    void UpdateBoardBounds(engine::Bounds bounds);
    void SetView(engine::Vector3 position, engine::Vector3 angles, std::optional<float> distance) override;

    void RecomputeLimits();
    void ApplyPreferences();
    void ApplyPose();
    void ApplyFixedPose();
    void Orbit(float deltaYaw, float deltaPitch);
    void Pan(float dx, float dy);
    void ClampPan();

    engine::Vector3 DefaultPosition() const { return defaultPosition; }
    engine::Vector3 DefaultAngles() const { return defaultAngles; }
    float Yaw() const { return m_yaw; }
    float Pitch() const { return m_pitch; }
    float Distance() const { return m_distance; }
    float MaxDistance() const { return m_maxDistance; }
    engine::Vector3 PanOffset() const { return m_panOffset; }
    engine::Vector3 Focus() const { return m_focus; }
    engine::Camera* Camera() const { return m_camera.value.get(); }
    bool IsFixedView() const { return m_fixedView; }
    bool IsOrbitMode() const { return m_orbitMode; }

private:
    engine::Vector3 DefaultFocusPoint() const;
    // The least distance at which the camera, at the current angles, has the board's bounds in view.
    float DistanceShowingBoard() const;
    void HandleMouse();
    void HandleTouch();

    engine::Transient<engine::Ref<engine::Camera>> m_camera;
    engine::Transient<engine::Ref<engine::AudioListener>> m_companion;
    engine::Transient<engine::Vector3> m_boardCentre;
    engine::Transient<engine::Vector3> m_focus;
    engine::Transient<engine::Vector3> m_panOffset;
    engine::Transient<float> m_yaw;
    engine::Transient<float> m_pitch;
    engine::Transient<float> m_distance;
    engine::Transient<float> m_maxDistance;
    engine::Transient<engine::Bounds> m_boardBounds;
    engine::Transient<bool> m_hasBoard;
    engine::Transient<bool> m_orbitMode;
    engine::Transient<bool> m_fixedView;
    engine::Transient<std::vector<engine::Touch>> m_previousTouches;
    engine::Subscriptions m_subscriptions;
};

} // namespace board
