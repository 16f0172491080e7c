#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class IBoardView;
class IMatchScreen;
class IServerPanel;
class ServerMenuPanel;

// The server-driven panel (showing it asks the server for its content) with the server's menu over
// it; the match screen and the battle board are left as they are.
class ServerPanelScreen final : public PanelSetScreen {
public:
    explicit ServerPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<IServerPanel, ServerMenuPanel>().Keeps<IMatchScreen, IBoardView>().ExitHides<IServerPanel>())
    {
    }
};

} // namespace ui
