#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Panel 3 alone.
class ExclusivePanelScreen3 final : public PanelSetScreen {
public:
    ExclusivePanelScreen3(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, IMatchScreen& match, engine::Component& panel2, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(match), Hide(panel2),
                             Hide(board), Show(panel3), Hide(panel4)},
            ExitHides(panel3))
    {
    }
};

} // namespace ui
