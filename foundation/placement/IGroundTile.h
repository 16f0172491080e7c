#pragma once

namespace foundation {

// A piece of the ground (a component of the world on the ground layer).
class IGroundTile {
public:
    // The kind of ground; placement lists put nothing on some kinds.
    virtual int Kind() const = 0;

protected:
    ~IGroundTile() = default;
};

} // namespace foundation
