#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/render/AnimationCurve.h"
#include "ui/model/DateTime.h"
#include "ui/ports/IViewRangeController.h"

namespace engine {
class Camera;
}

namespace world {

class MapCellGrid;
class WorldClock;

// How far the world is shown: the cell grid's view radius (scaled by range / middle range) and
// the camera's far clip plane, which also follows the time of day through timeCurve. On the
// camera rig's object. Main thread only.
class ViewRangeController : public engine::Behaviour, public ui::IViewRangeController {
public:
    float minRange = 0.05f;
    float maxRange = 4.0f;
    // The far clip plane never drops below it.
    float minFarClip = 50.0f;
    // The far clip plane's factor by time of day (0 to 1). Without keys the factor stays 1.
    engine::AnimationCurve timeCurve;

    void Construct(MapCellGrid& grid, WorldClock& clock);

    void Awake() override;
    // Subscribes to the clock and takes the curve's factor at noon; a range still unset becomes
    // the middle range.
    void Start() override;
    // The far clip plane: the camera's own at wake-up times the time factor and the range, plus
    // one, never below minFarClip.
    void Update() override;
    void OnDestroy() override;

    float MinRange() const override { return minRange; }
    float MaxRange() const override { return maxRange; }
    float Range() const override { return m_range; }
    float MiddleRange() const { return (maxRange - minRange) * 0.5f + minRange; }
    // Clamped to [minRange, maxRange]; a value that is not a number is ignored.
    void SetRange(float range) override;
    engine::Event<>& RangeChanged() override { return m_rangeChanged; }

    // The clock's tick.
    void OnTimeChanged(float timeOfDay, const ui::DateTime& date);
    float TimeFactor() const { return m_timeFactor; }

private:
    float FactorAt(float timeOfDay) const;

    MapCellGrid* m_grid = nullptr;
    engine::Ref<WorldClock> m_clock;
    engine::Subscriptions m_subscriptions;
    engine::Camera* m_camera = nullptr;
    float m_baseFarClip = 0.0f;
    float m_timeFactor = 1.0f;
    float m_range = 0.0f;
    engine::Event<> m_rangeChanged;
};

} // namespace world
