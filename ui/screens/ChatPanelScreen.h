#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class ChatScreenPanel;
class IBoardView;

// The chat window; the battle board is left as it is.
class ChatPanelScreen final : public PanelSetScreen {
public:
    explicit ChatPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<ChatScreenPanel>().Keeps<IBoardView>().ExitHides<ChatScreenPanel>())
    {
    }
};

} // namespace ui
