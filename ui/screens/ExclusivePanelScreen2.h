#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Panel 4 over the match screen and the battle board, which it leaves as they are.
class ExclusivePanelScreen2 final : public PanelSetScreen {
public:
    ExclusivePanelScreen2(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, engine::Component& panel3, engine::Component& panel4)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(panel2), Hide(panel3),
                             Show(panel4)},
            ExitHides(panel4))
    {
    }
};

} // namespace ui
