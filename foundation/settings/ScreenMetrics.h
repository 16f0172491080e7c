#pragma once

namespace foundation {

// The screen measure that drag and pinch input is scaled by.
class ScreenMetrics {
public:
    ScreenMetrics() = delete;

    // The screen's diagonal in pixels.
    static float DiagonalPixels();
};

} // namespace foundation
