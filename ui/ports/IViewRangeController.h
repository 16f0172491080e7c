#pragma once

#include "engine/core/Event.h"

namespace ui {

// How far around the avatar the world shows its map cells, between a minimum and a maximum. The
// world implements it on the camera rig's object. Main thread only.
class IViewRangeController {
public:
    virtual ~IViewRangeController() = default;

    virtual float MinRange() const = 0;
    virtual float MaxRange() const = 0;
    virtual float Range() const = 0;
    // Clamps the range, stores it, rescales the cell grid's view range and raises RangeChanged.
    virtual void SetRange(float range) = 0;
    virtual engine::Event<>& RangeChanged() = 0;
};

} // namespace ui
