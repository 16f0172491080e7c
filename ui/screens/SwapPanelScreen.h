#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// Panel 1 in place of panel 2.
class SwapPanelScreen final : public PanelSetScreen {
public:
    SwapPanelScreen(engine::Component& panel1, engine::Component& panel2)
        : PanelSetScreen({Hide(panel2), Show(panel1)}, ExitHides(panel1))
    {
    }
};

} // namespace ui
