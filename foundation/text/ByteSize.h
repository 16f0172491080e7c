#pragma once

#include <cstdint>
#include <string>

namespace foundation {

// Byte counts as whole MiB for comparisons, and as MiB with two decimals for the player.
class ByteSize {
public:
    ByteSize() = delete;

    // Truncated.
    static constexpr std::uint64_t ToMiB(std::uint64_t bytes) { return bytes >> 20; }

    // KiB resolution, rounded up to the next hundredth so that a small download never reads as
    // "0.00"; always a point as the decimal mark ("0.01", "2.50").
    static std::string ToMiBText(std::uint64_t bytes)
    {
        const std::uint64_t kib = bytes >> 10;
        const std::uint64_t hundredths = kib / 1024 * 100 + ((kib % 1024) * 100 + 1023) / 1024;
        const std::uint64_t fraction = hundredths % 100;
        return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
    }
};

} // namespace foundation
