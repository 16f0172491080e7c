#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class TextPanel;
class WorldHud;

// The text panel in place of the world HUD.
class SwapPanelScreen final : public PanelSetScreen {
public:
    explicit SwapPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Over<TextPanel>().Hides<WorldHud>().ExitHides<TextPanel>())
    {
    }
};

} // namespace ui
