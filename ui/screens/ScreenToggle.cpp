/*
 * Shows the target through the switcher and keeps the screen it covered in m_remembered until Back
 * takes it. The target's source is called afresh at each use.
 */
#include "ui/screens/ScreenToggle.h"

#include "ui/screens/ScreenSwitcher.h"

#include <utility>

namespace ui {

ScreenToggle::ScreenToggle(ScreenSwitcher& switcher, ScreenSource target, ScreenSource fallback)
    : m_switcher(&switcher)
    , m_target(std::move(target))
    , m_fallback(std::move(fallback))
{
}

IScreen* ScreenToggle::Target() const { return m_target ? m_target() : nullptr; }

bool ScreenToggle::IsTargetShown() const
{
    IScreen* target = Target();
    return m_switcher && target && m_switcher->IsShown(target);
}

void ScreenToggle::ShowTarget()
{
    IScreen* target = Target();
    if (!m_switcher || !target || m_switcher->IsShown(target))
        return;
    // Must be read before Show, which replaces the current screen.
    m_remembered = m_switcher->Current();
    m_switcher->Show(target);
}

void ScreenToggle::Back()
{
    if (!IsTargetShown())
        return;
    IScreen* back = std::exchange(m_remembered, nullptr);
    // The memory is empty when, for example, the target was opened while no screen was current.
    if (!back || back == Target())
        back = m_fallback ? m_fallback() : nullptr;
    // With no fallback either, this shows null and leaves no screen current.
    m_switcher->Show(back);
}

} // namespace ui
