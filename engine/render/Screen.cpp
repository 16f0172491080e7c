/*
 * Holds the screen's size, mode, dpi and sleep time-out in one process-wide record that the Screen
 * methods read and write through State(). The setters here only store values. A bad size, dpi or
 * time-out is logged and leaves the record as it was, while a bad entry in a mode list is dropped
 * silently. currentResolution() combines the record's size and mode with the mode list, and
 * depends on that list being sorted.
 */
#include "engine/render/Screen.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace engine {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    FullScreenMode mode = FullScreenMode::Windowed;
    float dpi = 96.0f;
    int sleepTimeout = SleepTimeout::SystemSetting;
    // Written in rising pixel count by hand, because these defaults do not pass through the sort
    // in SetResolutions and currentResolution takes the last entry as the largest.
    std::vector<Resolution> modes { { 800, 600, 60 }, { 1024, 768, 60 }, { 1280, 720, 60 }, { 1366, 768, 60 },
        { 1600, 900, 60 }, { 1920, 1080, 60 } };
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height, FullScreenMode mode)
{
    if (width <= 0 || height <= 0) {
        Debug::LogError("screen resolution " + std::to_string(width) + " x " + std::to_string(height) + " is not valid; ignored");
        return;
    }
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    state.mode = mode;
}

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    SetResolution(width, height, fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

std::vector<Resolution> Screen::resolutions() { return State().modes; }

void Screen::SetResolutions(std::vector<Resolution> modes)
{
    std::erase_if(modes, [](const Resolution& mode) { return mode.width <= 0 || mode.height <= 0; });
    // Orders by area, then width, then hertz, so of two 1920 x 1080 modes the one with the higher
    // refresh rate comes last.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return std::tuple(a.width * a.height, a.width, a.refreshRateRatio.value())
            < std::tuple(b.width * b.height, b.width, b.refreshRateRatio.value());
    });
    State().modes = std::move(modes);
}

Resolution Screen::currentResolution()
{
    const ScreenState& state = State();
    const RefreshRate refresh = state.modes.empty() ? RefreshRate {} : state.modes.back().refreshRateRatio;
    // In full screen the size is the stored one, paired with the largest mode's refresh rate. An
    // empty list also ends here, with RefreshRate's default of 60 / 1.
    if (fullScreen() || state.modes.empty())
        return { state.width, state.height, refresh };
    return state.modes.back();
}

bool Screen::fullScreen()
{
    const FullScreenMode mode = State().mode;
    return mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow;
}

void Screen::SetFullScreen(bool fullScreen)
{
    State().mode = fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
}

FullScreenMode Screen::fullScreenMode() { return State().mode; }
void Screen::SetFullScreenMode(FullScreenMode mode) { State().mode = mode; }

float Screen::dpi() { return State().dpi; }

void Screen::SetDpi(float dpi)
{
    // The negated comparison also catches NaN, which a plain dpi <= 0 would let through.
    if (!(dpi > 0) || !std::isfinite(dpi)) {
        Debug::LogError("screen dpi must be above 0; ignored");
        return;
    }
    State().dpi = dpi;
}

int Screen::sleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout)
{
    if (timeout < SleepTimeout::SystemSetting) {
        Debug::LogError("sleep time-out " + std::to_string(timeout) + " is not valid; ignored");
        return;
    }
    State().sleepTimeout = timeout;
}

} // namespace engine
