/*
 * Adapts two lazily resolved screens to the sources that a ScreenToggle calls.
 */
#include "ui/screens/PanelScreenToggle.h"

#include "ui/screens/ChatPanelScreen.h"
#include "ui/screens/WorldPanelScreen.h"

namespace ui {

// Each lambda holds its own copy of the handle and calls get() only when asked, so construction
// resolves no screen.
PanelScreenToggle::PanelScreenToggle(
    ScreenSwitcher& switcher, engine::Lazy<ChatPanelScreen> chatScreen, engine::Lazy<WorldPanelScreen> defaultScreen)
    : m_toggle(switcher, [chatScreen]() -> IScreen* { return &chatScreen.get(); },
          [defaultScreen]() -> IScreen* { return &defaultScreen.get(); })
{
}

} // namespace ui
