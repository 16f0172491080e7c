#pragma once

#include "ui/screens/PanelSetScreen.h"

#include <optional>

namespace ui {

// Nothing shown: every panel it knows is hidden.
class BlankPanelScreen final : public PanelSetScreen {
public:
    BlankPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, IMatchScreen& match, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(panel2), Hide(match),
                             Hide(board), Hide(panel3), Hide(panel4)},
            std::nullopt)
    {
    }
};

} // namespace ui
