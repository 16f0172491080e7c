#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class LoadingStatusView;

// The loading status over the current panels (nothing is hidden).
class SingleOverlayScreen final : public PanelSetScreen {
public:
    explicit SingleOverlayScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Over<LoadingStatusView>().ExitHides<LoadingStatusView>())
    {
    }
};

} // namespace ui
