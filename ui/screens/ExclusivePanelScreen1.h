#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Panel 1 alone.
class ExclusivePanelScreen1 final : public PanelSetScreen {
public:
    ExclusivePanelScreen1(engine::Component& panel1, ChatScreenPanel& chat, MapPanel& map, engine::Component& panel2,
        LoginScreen& login, IInventoryScreen& inventory, engine::Component& panel3, IMatchScreen& match,
        IBoardView& board, engine::Component& panel4, engine::Component& panel5, engine::Component& panel6,
        engine::Component& panel7, engine::Component& panel8)
        : PanelSetScreen(
            {Show(panel1), Hide(chat), Hide(map), Hide(panel2), Hide(login), Hide(inventory), Hide(panel3), Hide(match),
                Hide(board), Hide(panel4), Hide(panel5), Hide(panel6), Hide(panel7), Hide(panel8)},
            ExitHides(panel1))
    {
    }
};

} // namespace ui
