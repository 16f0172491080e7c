#pragma once

namespace foundation {

// The cell key of a ground position: a hash of the x and z texts in one fixed format, so equal
// x and z give equal keys whatever the height. Different positions may share a key; the
// placement maps accept that one object then stands for both.
class PositionKey {
public:
    PositionKey() = delete;

    static int Of(float x, float z);
};

} // namespace foundation
