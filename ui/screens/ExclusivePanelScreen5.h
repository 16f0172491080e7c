#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Panel 4 alone.
class ExclusivePanelScreen5 final : public PanelSetScreen {
public:
    ExclusivePanelScreen5(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, IMatchScreen& match, engine::Component& panel2, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4, engine::Component& panel5)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(match), Hide(panel2),
                             Hide(board), Hide(panel3), Show(panel4), Hide(panel5)},
            ExitHides(panel4))
    {
    }
};

} // namespace ui
