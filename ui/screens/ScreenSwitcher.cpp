/*
 * Moves from one screen to the next in a fixed order of exit, enter and event.
 */
#include "ui/screens/ScreenSwitcher.h"

#include "ui/ports/IScreen.h"

namespace ui {

void ScreenSwitcher::Show(IScreen* next)
{
    IScreen* old = m_current;
    // Set before Exit, so during its Exit the old screen is both current and previous.
    m_previous = old;
    if (old)
        old->Exit();
    m_current = next;
    if (next)
        next->Enter();
    ScreenChanged.Raise(next);
}

} // namespace ui
