/*
 * Polls the key and mouse state in Tick and raises the two events through a chain of early
 * returns. The order of the checks matters: the screen check guards both events, while the pointer
 * check stands after Escape and so holds back only the click.
 */
#include "ui/InputShortcutService.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/ScreenSwitcher.h"

namespace ui {

InputShortcutService::InputShortcutService(ScreenSwitcher& switcher, IScreen& firstScreen, IScreen& secondScreen)
    : m_switcher(switcher)
    , m_firstScreen(firstScreen)
    , m_secondScreen(secondScreen)
{
}

void InputShortcutService::Tick()
{
    if (!m_switcher.IsShown(&m_firstScreen) && !m_switcher.IsShown(&m_secondScreen))
        return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        m_cancelled.Raise();
    if (const auto* eventSystem = engine::EventSystem::current(); eventSystem && eventSystem->IsPointerOverGameObject())
        return;
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        // Only x and y come from the mouse; z is fixed at 0.
        m_clicked.Raise(engine::Vector3(mouse.x, mouse.y, 0.0f));
    }
}

} // namespace ui
