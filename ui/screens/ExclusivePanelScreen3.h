/*
 * Defines a screen that names the reply list panel twice: once to show, once to hide on exit.
 */
#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class ReplyListPanel;

// The reply list alone.
class ExclusivePanelScreen3 final : public PanelSetScreen {
public:
    explicit ExclusivePanelScreen3(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<ReplyListPanel>().ExitHides<ReplyListPanel>())
    {
    }
};

} // namespace ui
