#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class GraphicsSettingsPanel;
class IBoardView;
class IMatchScreen;
class MessagePanel;

// The graphics settings over the match screen, the battle board and the message page, which it
// leaves as they are.
class ExclusivePanelScreen2 final : public PanelSetScreen {
public:
    explicit ExclusivePanelScreen2(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<GraphicsSettingsPanel>().Keeps<IMatchScreen, IBoardView, MessagePanel>().ExitHides<GraphicsSettingsPanel>())
    {
    }
};

} // namespace ui
