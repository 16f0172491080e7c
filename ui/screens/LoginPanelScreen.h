#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

// The login form over the current panels (nothing is hidden).
class LoginPanelScreen final : public PanelSetScreen {
public:
    LoginPanelScreen(LoginScreen& login)
        : PanelSetScreen({Show(login)}, ExitHides(login))
    {
    }
};

} // namespace ui
