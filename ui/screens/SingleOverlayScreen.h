#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// One panel over the current ones (nothing is hidden).
class SingleOverlayScreen final : public PanelSetScreen {
public:
    SingleOverlayScreen(engine::Component& panel1)
        : PanelSetScreen({Show(panel1)}, ExitHides(panel1))
    {
    }
};

} // namespace ui
