#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Nothing shown: every main panel is hidden.
class BlankPanelScreen final : public PanelSetScreen {
public:
    explicit BlankPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<>())
    {
    }
};

} // namespace ui
