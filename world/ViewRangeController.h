#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "ui/ports/IViewRangeController.h"

namespace engine {
class Camera;
}

namespace world {

class MapCellGrid;

// How far the world is shown: the cell grid's view radius (scaled by range / middle range) and
// the camera's far clip plane. On the camera rig's object. Main thread only.
class ViewRangeController : public engine::Behaviour, public ui::IViewRangeController {
public:
    float minRange = 0.05f;
    float maxRange = 4.0f;
    // The far clip plane never drops below it.
    float minFarClip = 50.0f;

    void Construct(MapCellGrid& grid) { m_grid = &grid; }

    void Awake() override;
    // A range still unset becomes the middle range.
    void Start() override;
    void Update() override;

    float MinRange() const override { return minRange; }
    float MaxRange() const override { return maxRange; }
    float Range() const override { return m_range; }
    float MiddleRange() const { return (maxRange - minRange) * 0.5f + minRange; }
    // Clamped to [minRange, maxRange]; a value that is not a number is ignored.
    void SetRange(float range) override;
    engine::Event<>& RangeChanged() override { return m_rangeChanged; }

private:
    MapCellGrid* m_grid = nullptr;
    engine::Camera* m_camera = nullptr;
    float m_baseFarClip = 0.0f;
    float m_timeFactor = 1.0f;
    float m_range = 0.0f;
    engine::Event<> m_rangeChanged;
};

} // namespace world
