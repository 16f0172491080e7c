#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Panel 5 alone. Leaving hides the map, not panel 5, which stays until another screen hides it.
class ExclusivePanelScreen6 final : public PanelSetScreen {
public:
    ExclusivePanelScreen6(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, IMatchScreen& match, engine::Component& panel2, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4, engine::Component& panel5)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(match), Hide(panel2),
                             Hide(board), Hide(panel3), Hide(panel4), Show(panel5)},
            ExitHides(map))
    {
    }
};

} // namespace ui
