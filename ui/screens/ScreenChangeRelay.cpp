/*
 * Reduces the switcher's screen changes to a bool event.
 */
#include "ui/screens/ScreenChangeRelay.h"

#include "ui/screens/ScreenSwitcher.h"

namespace ui {

ScreenChangeRelay::ScreenChangeRelay(ScreenSwitcher& switcher, WorldScreenTest isWorldScreen)
    : m_switcher(switcher)
    , m_isWorldScreen(std::move(isWorldScreen))
{
    // Raises on every change, with false when the screen is null or no test was given.
    m_screenChanged = m_switcher.ScreenChanged.Add(
        [this](IScreen* screen) { m_changed.Raise(screen && m_isWorldScreen && m_isWorldScreen(screen)); });
}

} // namespace ui
