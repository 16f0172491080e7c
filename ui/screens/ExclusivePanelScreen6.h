#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class MapPanel;
class RecordDetailPanel;

// The record detail alone. Leaving hides the map, not the record detail, which stays until another
// screen hides it.
class ExclusivePanelScreen6 final : public PanelSetScreen {
public:
    explicit ExclusivePanelScreen6(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<RecordDetailPanel>().ExitHides<MapPanel>())
    {
    }
};

} // namespace ui
