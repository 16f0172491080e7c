#pragma once

#include "foundation/placement/IPooledObject.h"

#include "engine/math/Vector3.h"

namespace foundation {

// A pooled object that the grid placement maps put on the ground.
class IPlacedObject : public IPooledObject {
public:
    // The radius the obstacle probe sweeps before the object is placed.
    virtual float ClearanceRadius() const = 0;
    // Moves the object to the x and z of the position, at the ground height found there.
    virtual void PlaceOnGround(engine::Vector3 position) = 0;

protected:
    ~IPlacedObject() = default;
};

} // namespace foundation
