#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Two panels shown over the current ones (nothing is hidden); leaving hides the first.
class PairOverlayScreen final : public PanelSetScreen {
public:
    PairOverlayScreen(engine::Component& panel1, engine::Component& panel2)
        : PanelSetScreen({Show(panel2), Show(panel1)}, ExitHides(panel1))
    {
    }
};

} // namespace ui
