#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class IBoardView;
class IMatchScreen;
class IServerPanel;

// The server-driven panel (showing it asks the server for its content); the match screen and the
// battle board are left as they are.
class ServerPanelScreen final : public PanelSetScreen {
public:
    explicit ServerPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<IServerPanel>().Keeps<IMatchScreen, IBoardView>().ExitHides<IServerPanel>())
    {
    }
};

} // namespace ui
