#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Panel 2 over the match screen and the battle board, which it leaves as they are.
class ExclusivePanelScreen4 final : public PanelSetScreen {
public:
    ExclusivePanelScreen4(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, engine::Component& panel3, engine::Component& panel4)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Show(panel2), Hide(panel3),
                             Hide(panel4)},
            ExitHides(panel2))
    {
    }
};

} // namespace ui
