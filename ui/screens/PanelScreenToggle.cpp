#include "ui/screens/PanelScreenToggle.h"

#include "ui/screens/ChatPanelScreen.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/screens/WorldPanelScreen.h"

#include <utility>

namespace ui {

void PanelScreenToggle::Construct(
    ScreenSwitcher& switcher, engine::Lazy<ChatPanelScreen> chatScreen, engine::Lazy<WorldPanelScreen> defaultScreen)
{
    m_switcher = &switcher;
    m_chatScreen = std::move(chatScreen);
    m_defaultScreen = std::move(defaultScreen);
}

IScreen* PanelScreenToggle::ChatScreen() const { return &m_chatScreen.get(); }

void PanelScreenToggle::Open()
{
    if (!m_switcher || IsOpen())
        return;
    m_beforeChat = m_switcher->Current();
    m_switcher->Show(ChatScreen());
}

void PanelScreenToggle::Close()
{
    if (!m_switcher || !IsOpen())
        return;
    IScreen* back = std::exchange(m_beforeChat, nullptr);
    if (!back || back == ChatScreen())
        back = &m_defaultScreen.get();
    m_switcher->Show(back);
}

bool PanelScreenToggle::IsOpen() const { return m_switcher && m_switcher->IsShown(ChatScreen()); }

} // namespace ui
