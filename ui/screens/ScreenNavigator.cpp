/*
 * Maps protocol roles to screens and hands those screens to the switcher.
 */
#include "ui/screens/ScreenNavigator.h"

#include "engine/core/Log.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsUi.h"

#include <string>

namespace ui {

void ScreenNavigator::SetScreen(net::ScreenRole role, IScreen* screen)
{
    // Erasing instead of storing null keeps null entries out of the map.
    if (screen)
        m_screens[role] = screen;
    else
        m_screens.erase(role);
}

IScreen* ScreenNavigator::ScreenFor(net::ScreenRole role) const
{
    auto found = m_screens.find(role);
    return found == m_screens.end() ? nullptr : found->second;
}

bool ScreenNavigator::IsShown(net::ScreenRole role) const
{
    IScreen* screen = ScreenFor(role);
    // The null check matters, because the switcher's IsShown(nullptr) is true while nothing is
    // shown.
    return screen && m_switcher.IsShown(screen);
}

void ScreenNavigator::Show(net::ScreenRole role)
{
    IScreen* screen = ScreenFor(role);
    if (!screen) {
        engine::Debug::LogError(std::string(TextConstants::ScreenRoleMissingLog) + std::to_string(static_cast<int>(role)));
        return;
    }
    m_switcher.Show(screen);
}

// Show makes the current screen the previous one, so a second call goes back to where the first
// began.
void ScreenNavigator::ShowPrevious() { m_switcher.Show(m_switcher.Previous()); }

} // namespace ui
