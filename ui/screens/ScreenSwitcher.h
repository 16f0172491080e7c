#pragma once

#include "engine/core/Event.h"

namespace ui {

class IScreen;

// The one service that knows which screen is shown and which was shown before it. Every screen
// change goes through Show; "back" is Show(Previous()). Screens are borrowed: they are services
// of the same container and outlive the switcher. Main thread only.
class ScreenSwitcher {
public:
    // Raised after every Show with the screen now current (possibly null).
    engine::Event<IScreen*> ScreenChanged;

    // Previous takes the old current; the old current exits; next becomes current and enters;
    // ScreenChanged is raised. There is no equality test: showing the current screen again exits
    // and re-enters it. A Show from inside Enter, Exit or a handler completes first, and the outer
    // call then raises its own event with its own screen.
    void Show(IScreen* next);

    // The same object as Current (with null: true while nothing is shown).
    bool IsShown(const IScreen* screen) const { return screen == m_current; }

    IScreen* Current() const { return m_current; }
    IScreen* Previous() const { return m_previous; }
    // Plain stores: no Enter, no Exit, no event.
    void SetCurrent(IScreen* screen) { m_current = screen; }
    void SetPrevious(IScreen* screen) { m_previous = screen; }

private:
    IScreen* m_current = nullptr;
    IScreen* m_previous = nullptr;
};

} // namespace ui
