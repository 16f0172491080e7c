#pragma once

#include "engine/math/Vector3.h"

namespace foundation {

// The world map grid as the placement maps see it: which positions the view currently covers.
class IViewGrid {
public:
    // True when the position's map cell lies within the view range around the centre cell.
    virtual bool IsWithinViewRange(engine::Vector3 position) const = 0;

protected:
    ~IViewGrid() = default;
};

} // namespace foundation
