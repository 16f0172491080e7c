#pragma once

#include "ui/screens/PanelSetScreen.h"

namespace ui {

class IBoardView;
class IMatchScreen;
class MessagePanel;

// The message page over the match screen and the battle board, which it leaves as they are.
class ExclusivePanelScreen4 final : public PanelSetScreen {
public:
    explicit ExclusivePanelScreen4(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<MessagePanel>().Keeps<IMatchScreen, IBoardView>().ExitHides<MessagePanel>())
    {
    }
};

} // namespace ui
