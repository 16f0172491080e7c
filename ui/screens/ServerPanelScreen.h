#pragma once

#include "ui/ports/IServerPanel.h"
#include "ui/screens/PanelSetScreen.h"

namespace ui {

// The server-driven panel (showing it asks the server for its content); the match screen and the
// battle board are left as they are.
class ServerPanelScreen final : public PanelSetScreen {
public:
    ServerPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, engine::Component& panel3, engine::Component& panel4,
        IServerPanel& server)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(panel2), Hide(panel3),
                             Hide(panel4), Show(server)},
            ExitHides(server))
    {
    }
};

} // namespace ui
