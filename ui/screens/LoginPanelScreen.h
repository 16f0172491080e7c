#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class LoginScreen;

// The login form over the current panels (nothing is hidden).
class LoginPanelScreen final : public PanelSetScreen {
public:
    explicit LoginPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Over<LoginScreen>().ExitHides<LoginScreen>())
    {
    }
};

} // namespace ui
