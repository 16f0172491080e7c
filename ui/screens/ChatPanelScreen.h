#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// The chat window; the battle board is left as it is.
class ChatPanelScreen final : public PanelSetScreen {
public:
    ChatPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, IMatchScreen& match, engine::Component& panel3,
        engine::Component& panel4)
        : PanelSetScreen({Show(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(panel2), Hide(match),
                             Hide(panel3), Hide(panel4)},
            ExitHides(chat))
    {
    }
};

} // namespace ui
