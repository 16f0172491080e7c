/*
 * Builds the key with the bits of x in the upper 32 bits and those of z in the lower 32.
 */
#include "foundation/placement/PositionKey.h"

#include <bit>
#include <cmath>
#include <limits>

namespace foundation {

namespace {

std::uint32_t BitsOf(float value)
{
    // NaN has many bit patterns; one stands for all.
    if (std::isnan(value))
        value = std::numeric_limits<float>::quiet_NaN();
    // Adding +0 turns -0 into 0.
    return std::bit_cast<std::uint32_t>(value + 0.0f);
}

} // namespace

std::int64_t PositionKey::Of(float x, float z)
{
    return std::bit_cast<std::int64_t>((static_cast<std::uint64_t>(BitsOf(x)) << 32) | BitsOf(z));
}

} // namespace foundation
