#pragma once

#include "engine/di/Lazy.h"
#include "ui/ports/IChatWindow.h"
#include "ui/screens/ScreenToggle.h"

namespace ui {

class ChatPanelScreen;
class ScreenSwitcher;
class WorldPanelScreen;

// The chat window toggle: a ScreenToggle whose target is the chat screen and whose fallback is
// the world screen. The two screens are resolved on first use, because they are built from the
// scene's panels after the toggle. Main thread only.
class PanelScreenToggle final : public IChatWindow {
public:
    PanelScreenToggle(ScreenSwitcher& switcher, engine::Lazy<ChatPanelScreen> chatScreen,
        engine::Lazy<WorldPanelScreen> defaultScreen);

    void Open() override { m_toggle.ShowTarget(); }
    void Close() override { m_toggle.Back(); }
    bool IsOpen() const override { return m_toggle.IsTargetShown(); }

private:
    ScreenToggle m_toggle;
};

} // namespace ui
