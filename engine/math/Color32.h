#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

// An RGBA colour in bytes, as stored in textures and written in hex strings. == is exact.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    // Each channel is clamped to [0, 1], scaled by 255 and rounded half to even (0.5 gives
    // 127.5, which becomes 128); NaN gives 0.
    constexpr explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) { }
    constexpr explicit operator Color() const { return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f }; }

    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel)
    {
        if (channel != channel)
            return 0;
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

} // namespace engine
