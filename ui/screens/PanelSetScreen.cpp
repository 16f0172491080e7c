#include "ui/screens/PanelSetScreen.h"

namespace ui {

void PanelSetScreen::Enter()
{
    for (const Step& step : m_enter)
        step.panel.Set(step.show);
}

void PanelSetScreen::Exit()
{
    if (m_exitHides)
        m_exitHides->Set(false);
}

} // namespace ui
