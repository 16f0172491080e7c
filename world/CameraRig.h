#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/di/Id.h"
#include "engine/input/Touch.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/ports/ICameraRig.h"
#include "world/TextConstantsWorld.h"

#include <vector>

namespace engine {
class Camera;
class Transform;
}

namespace ui {
class IScreen;
class ScreenSwitcher;
} // namespace ui

namespace world {

class UnitCommandController;

// The world camera: it keeps its distance from a pivot above the avatar, between a minimum and a
// maximum that the wheel, a pinch or the settings slider move it within, and turns screen points
// into rays for clicks. It reads the mouse and touches only while the world screen is the
// current screen. Lives on the main camera's object, with the ViewRangeController.
class CameraRig : public engine::Behaviour, public ui::ICameraRig {
public:
    static constexpr float PivotHeight = 1.75f;

    // 1: orbit by the direction of the input only; any other value: by its size.
    int orbitMode = 0;
    // Degrees per unit of mouse axis, per screen diagonal of finger travel, per second in mode 1.
    float axisOrbitSpeed = 3.0f;
    float touchOrbitSpeed = 200.0f;
    float directionOrbitSpeed = 2.0f;
    // Distance units per second of zooming.
    float zoomSpeed = 10.0f;
    // Pitch limits in degrees, around the pitch at start.
    float maxPitch = 30.0f;
    float minPitch = -30.0f;
    float minDistance = 2.0f;
    // Also the length of the obstruction ray.
    float maxDistance = 10.0f;

    // The screen whose being current lets the rig read input.
    using WorldScreen = engine::Id<ui::IScreen, TextConstants::WorldScreenId>;

    void Construct(UnitCommandController& units, ui::ScreenSwitcher& screens, WorldScreen worldScreen);

    void Awake() override;
    // Takes the distance and direction from where the rig stands.
    void Start() override;
    // Places the camera, then, on the world screen only, orbits while the right button is held
    // or one finger moves, and zooms by the wheel or a two-finger pinch.
    void LateUpdate() override;

    float MinDistance() const override { return minDistance; }
    float MaxDistance() const override { return maxDistance; }
    float Distance() const override { return m_distance; }
    // Clamped to [minDistance, maxDistance]; a value that is not a number is ignored.
    void SetDistance(float distance) override;
    engine::Event<>& DistanceChanged() override { return m_distanceChanged; }
    ui::IViewRangeController* ViewRange() override;

    // Turns the camera about the pivot: x yaws about the world's up, y pitches about the camera's
    // right. A pitch step that would reach or cross a limit is dropped whole. Source 1 is touch.
    void Orbit(engine::Vector2 input, int source);
    // Only the input's direction counts: up moves the camera away, by deltaTime * zoomSpeed.
    void Zoom(engine::Vector2 input);
    float Pitch() const { return m_pitch; }
    engine::Vector3 Direction() const { return m_direction; }

    // How far from the pivot the camera may stand along the direction: the wanted distance, or
    // 0.8 of the distance to a nearer collider on the ray of maxDistance. Colliders on `own` or
    // under it (the avatar's) never pull the camera in.
    static float ObstructedDistance(engine::Vector3 pivot, engine::Vector3 direction, float distance,
        float maxDistance, const engine::Transform* own);

    // The ray of the rig's camera through the screen point; from the rig's own position straight
    // ahead when there is no camera.
    engine::Ray ScreenPointToRay(engine::Vector2 screenPoint) const;
    // The avatar's position raised to the pivot height; zero without units.
    engine::Vector3 Pivot() const;

private:
    void UpdateDirection();
    void PlaceCamera();
    void ReadInput();

    UnitCommandController* m_units = nullptr;
    engine::Transient<ui::ScreenSwitcher*> m_screens;
    engine::Transient<const ui::IScreen*> m_worldScreen;
    engine::Camera* m_camera = nullptr;

    float m_distance = 0.0f;
    float m_pitchReference = 0.0f;
    float m_pitch = 0.0f;
    engine::Vector3 m_direction;
    // The touches of the last frame the rig read input in.
    engine::Transient<std::vector<engine::Touch>> m_previousTouches;
    engine::Event<> m_distanceChanged;
};

} // namespace world
