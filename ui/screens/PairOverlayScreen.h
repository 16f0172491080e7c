#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class TimedFillBar;
class WorldHud;

// The world HUD, then the intro fill bar over it, over the current panels (nothing is hidden);
// leaving hides the fill bar.
class PairOverlayScreen final : public PanelSetScreen {
public:
    explicit PairOverlayScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Over<WorldHud, TimedFillBar>().ExitHides<TimedFillBar>())
    {
    }
};

} // namespace ui
