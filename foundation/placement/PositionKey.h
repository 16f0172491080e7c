#pragma once

#include <cstdint>

namespace foundation {

// The cell key of a ground position, whatever the height: the bit patterns of x and z side by
// side, so two positions share a key exactly when their x and z are equal (the two zeros count
// as one value, and so do all NaNs). Nothing decodes a key; it only tells cells apart.
class PositionKey {
public:
    PositionKey() = delete;

    static std::int64_t Of(float x, float z);
};

} // namespace foundation
