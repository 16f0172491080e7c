#pragma once

#include "engine/core/Event.h"

namespace ui {

class IViewRangeController;

// The world camera rig as the settings panels use it: its orbit distance between a minimum and a
// maximum. The world implements it. Main thread only.
class ICameraRig {
public:
    virtual ~ICameraRig() = default;

    virtual float MinDistance() const = 0;
    virtual float MaxDistance() const = 0;
    virtual float Distance() const = 0;
    // Clamps the distance to the minimum and maximum, stores it and raises DistanceChanged.
    virtual void SetDistance(float distance) = 0;
    virtual engine::Event<>& DistanceChanged() = 0;
    // The view range controller on the rig's object, or null when it has none.
    virtual IViewRangeController* ViewRange() = 0;
};

} // namespace ui
