#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace world {

// A building made of map cell objects. Placing it fits a trigger box to its parts and lifts it a
// little; afterwards, every 0.2 s, the map cell objects of other buildings or ground that stand
// inside the middle of that box are hidden, so that nothing pokes through the building.
class BuildingFootprint : public engine::Behaviour {
public:
    static constexpr float CheckPeriod = 0.2f;
    // How far below the box's own centre the trigger box sits.
    static constexpr float SinkDepth = 3.0f;
    // The share of the box's width and depth that the check covers.
    static constexpr float CheckShare = 0.35f;

    bool checkEnabled = true;

    BuildingFootprint() = default;

    // With the object at the origin: the box of its cell objects' renderers (always holding the
    // origin), the object moved to the position's x and z at the box's height plus a little, and
    // the box collider fitted as a trigger.
    void Fit(engine::Vector3 position);
    void Remove();
    void Update() override;

    const engine::Bounds& FittedBounds() const { return m_bounds; }
    // The check itself, whatever the time.
    void HideOverlappedCells();

private:
    engine::Transient<engine::Bounds> m_bounds;
    engine::Transient<float> m_lastCheck;
};

} // namespace world
