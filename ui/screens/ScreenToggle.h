#pragma once

#include <functional>

namespace ui {

class IScreen;
class ScreenSwitcher;

// Opens one screen and goes back from it: showing the target remembers the screen it covers;
// going back shows that screen again, or the fallback screen when none was remembered (or the
// target itself was). Both screens are resolved on first use, so that they may be built after the
// toggle. Main thread only.
class ScreenToggle {
public:
    using ScreenSource = std::function<IScreen*()>;

    ScreenToggle() = default;
    ScreenToggle(ScreenSwitcher& switcher, ScreenSource target, ScreenSource fallback);

    // The switcher's current screen is the target.
    bool IsTargetShown() const;
    // Nothing when the target is shown already.
    void ShowTarget();
    // Nothing unless the target is shown; the remembered screen is used once.
    void Back();

private:
    IScreen* Target() const;

    ScreenSwitcher* m_switcher = nullptr;
    ScreenSource m_target;
    ScreenSource m_fallback;
    IScreen* m_remembered = nullptr;
};

} // namespace ui
