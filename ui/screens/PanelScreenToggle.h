#pragma once

#include "engine/di/Lazy.h"
#include "ui/ports/IChatWindow.h"

namespace ui {

class ChatPanelScreen;
class IScreen;
class ScreenSwitcher;
class WorldPanelScreen;

// The chat window toggle: opening shows the chat screen and remembers the screen it covered;
// closing shows that screen again, or the world screen when there was none (or it was the chat
// screen itself). The two screens are resolved on first use, because they are built from the
// scene's panels after the toggle. Main thread only.
class PanelScreenToggle final : public IChatWindow {
public:
    void Construct(ScreenSwitcher& switcher, engine::Lazy<ChatPanelScreen> chatScreen,
        engine::Lazy<WorldPanelScreen> defaultScreen);

    void Open() override;
    void Close() override;
    bool IsOpen() const override;

private:
    IScreen* ChatScreen() const;

    ScreenSwitcher* m_switcher = nullptr;
    engine::Lazy<ChatPanelScreen> m_chatScreen;
    engine::Lazy<WorldPanelScreen> m_defaultScreen;
    IScreen* m_beforeChat = nullptr;
};

} // namespace ui
