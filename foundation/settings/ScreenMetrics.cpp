#include "foundation/settings/ScreenMetrics.h"

#include "engine/render/Screen.h"

#include <cmath>
#include <cstdint>

namespace foundation {

float ScreenMetrics::DiagonalPixels()
{
    // Summed as 64-bit integers: a screen side squared fits, the sum of two need not fit in 32.
    const std::int64_t width = engine::Screen::width();
    const std::int64_t height = engine::Screen::height();
    return std::sqrt(static_cast<float>(width * width + height * height));
}

} // namespace foundation
