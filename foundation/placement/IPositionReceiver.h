#pragma once

namespace foundation {

// Takes the world positions that placement code reports while it places objects (the map point
// pruner removes the map points near each one). Implemented by an engine object; the progress hub
// calls it only while that object is alive.
class IPositionReceiver {
public:
    virtual void RemoveNear(float x, float z) = 0;

protected:
    ~IPositionReceiver() = default;
};

} // namespace foundation
