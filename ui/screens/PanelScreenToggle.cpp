#include "ui/screens/PanelScreenToggle.h"

#include "ui/screens/ChatPanelScreen.h"
#include "ui/screens/WorldPanelScreen.h"

namespace ui {

void PanelScreenToggle::Construct(
    ScreenSwitcher& switcher, engine::Lazy<ChatPanelScreen> chatScreen, engine::Lazy<WorldPanelScreen> defaultScreen)
{
    m_toggle = ScreenToggle(switcher, [chatScreen]() -> IScreen* { return &chatScreen.get(); },
        [defaultScreen]() -> IScreen* { return &defaultScreen.get(); });
}

} // namespace ui
