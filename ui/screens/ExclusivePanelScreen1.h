#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class GameParametersPanel;
class GraphicsSettingsPanel;
class LoadingStatusView;
class RecordDetailPanel;
class TextPanel;

// The game parameters alone, with the graphics settings, the text panel, the record detail and
// the loading status hidden as well.
class ExclusivePanelScreen1 final : public PanelSetScreen {
public:
    explicit ExclusivePanelScreen1(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<GameParametersPanel>()
                  .Hides<GraphicsSettingsPanel, TextPanel, RecordDetailPanel, LoadingStatusView>()
                  .ExitHides<GameParametersPanel>())
    {
    }
};

} // namespace ui
