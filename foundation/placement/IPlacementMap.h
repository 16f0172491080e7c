#pragma once

#include <string>

namespace foundation {

// One object the server wants placed: where, and the object's name (kind letter and variant).
struct PendingPlacement {
    float x = 0.0f;
    float z = 0.0f;
    std::string name;
};

// A placement map as the server list handler fills it, whatever kind of object it holds.
class IPlacementMap {
public:
    // Queues the placement until the next ApplyPending.
    virtual void AddPending(PendingPlacement placement) = 0;
    // Returns the objects that left the view, places every queued record and empties the queue.
    virtual void ApplyPending() = 0;

protected:
    ~IPlacementMap() = default;
};

} // namespace foundation
