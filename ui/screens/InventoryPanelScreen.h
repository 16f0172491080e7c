#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class IBoardView;
class IInventoryScreen;

// The inventory; the battle board is left as it is.
class InventoryPanelScreen final : public PanelSetScreen {
public:
    explicit InventoryPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<IInventoryScreen>().Keeps<IBoardView>().ExitHides<IInventoryScreen>())
    {
    }
};

} // namespace ui
