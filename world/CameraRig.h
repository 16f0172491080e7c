#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/ports/ICameraRig.h"

namespace engine {
class Camera;
}

namespace world {

class UnitCommandController;

// The world camera: it keeps its distance from a pivot above the avatar, between a minimum and a
// maximum that the wheel, a pinch or the settings slider move it within, and turns screen points
// into rays for clicks. Lives on the main camera's object, with the ViewRangeController.
class CameraRig : public engine::Behaviour, public ui::ICameraRig {
public:
    static constexpr float PivotHeight = 1.75f;

    float minDistance = 2.0f;
    float maxDistance = 10.0f;

    void Construct(UnitCommandController& units) { m_units = &units; }

    void Awake() override;
    // Takes the distance and direction from where the rig stands.
    void Start() override;
    void LateUpdate() override;

    float MinDistance() const override { return minDistance; }
    float MaxDistance() const override { return maxDistance; }
    float Distance() const override { return m_distance; }
    // Clamped to [minDistance, maxDistance]; a value that is not a number is ignored.
    void SetDistance(float distance) override;
    engine::Event<>& DistanceChanged() override { return m_distanceChanged; }
    ui::IViewRangeController* ViewRange() override;

    // The ray of the rig's camera through the screen point; from the rig's own position straight
    // ahead when there is no camera.
    engine::Ray ScreenPointToRay(engine::Vector2 screenPoint) const;
    // The avatar's position raised to the pivot height; zero without units.
    engine::Vector3 Pivot() const;

private:
    UnitCommandController* m_units = nullptr;
    engine::Camera* m_camera = nullptr;
    float m_distance = 0.0f;
    engine::Vector3 m_direction;
    engine::Event<> m_distanceChanged;
};

} // namespace world
