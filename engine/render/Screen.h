#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3,
};

// A display's refresh rate as the display reports it: a ratio, so that 59.94 Hz (60000 / 1001)
// is not already rounded to 60.
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    // Hertz; 0 for a ratio with no denominator.
    double value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }

    bool operator==(const RefreshRate&) const = default;
};

struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRateRatio;

    bool operator==(const Resolution&) const = default;
};

// Values for Screen::SetSleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The window or display the game draws to. Without a window its values are what the game or a
// test set (1280 x 720, windowed, 96 dpi to begin with); a window host keeps them current.
// Main thread only.
class Screen {
public:
    static int width();
    static int height();
    // Sizes of 0 or less are a logged error and change nothing.
    static void SetResolution(int width, int height, FullScreenMode mode);
    static void SetResolution(int width, int height, bool fullScreen);

    // The display's modes, smallest first: a fixed list of common modes unless a host sets them.
    static std::vector<Resolution> resolutions();
    static void SetResolutions(std::vector<Resolution> modes);
    // The display's current mode: the screen's own size in full screen, the largest listed mode
    // (the desktop) in a window.
    static Resolution currentResolution();

    // True in the two full-screen modes.
    static bool fullScreen();
    // On: full-screen window; off: windowed.
    static void SetFullScreen(bool fullScreen);
    static FullScreenMode fullScreenMode();
    static void SetFullScreenMode(FullScreenMode mode);

    static float dpi();
    static void SetDpi(float dpi);

    // Seconds of idleness before the display may sleep, or a SleepTimeout value.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

} // namespace engine
