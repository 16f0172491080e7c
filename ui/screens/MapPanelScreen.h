#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// The world map alone (showing it places the avatar's marker).
class MapPanelScreen final : public PanelSetScreen {
public:
    MapPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, IMatchScreen& match, engine::Component& panel2, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4)
        : PanelSetScreen({Hide(chat), Show(map), Hide(panel1), Hide(login), Hide(inventory), Hide(match), Hide(panel2),
                             Hide(board), Hide(panel3), Hide(panel4)},
            ExitHides(map))
    {
    }
};

} // namespace ui
