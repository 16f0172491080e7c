#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// The inventory; the battle board is left as it is.
class InventoryPanelScreen final : public PanelSetScreen {
public:
    InventoryPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, IMatchScreen& match, engine::Component& panel3,
        engine::Component& panel4)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Show(inventory), Hide(panel2), Hide(match),
                             Hide(panel3), Hide(panel4)},
            ExitHides(inventory))
    {
    }
};

} // namespace ui
