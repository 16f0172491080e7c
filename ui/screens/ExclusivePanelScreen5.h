/*
 * Defines a screen that names the text panel twice: once to show, once to hide on exit.
 */
#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class TextPanel;

// The text panel alone.
class ExclusivePanelScreen5 final : public PanelSetScreen {
public:
    explicit ExclusivePanelScreen5(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<TextPanel>().ExitHides<TextPanel>())
    {
    }
};

} // namespace ui
