#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class MapPanel;

// The world map alone (showing it places the avatar's marker).
class MapPanelScreen final : public PanelSetScreen {
public:
    explicit MapPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<MapPanel>().ExitHides<MapPanel>())
    {
    }
};

} // namespace ui
