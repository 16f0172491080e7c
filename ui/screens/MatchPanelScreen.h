#pragma once

#include "ui/ports/IBattleOptions.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/screens/PanelSetScreen.h"

namespace ui {

class IBoardView;
class IMatchScreen;

// The duel: the match screen and the battle board over nothing else. Entering runs the board reset
// hook as well when the battle options' flag is set and a hook is given.
class MatchPanelScreen final : public PanelSetScreen {
public:
    MatchPanelScreen(const PanelRegistry& panels, IBattleOptions& options, IBoardResetHook* resetHook)
        : PanelSetScreen(panels, Showing<IMatchScreen, IBoardView>().ExitHides<IMatchScreen>())
        , m_options(options)
        , m_resetHook(resetHook)
    {
    }

    void Enter() override
    {
        PanelSetScreen::Enter();
        if (m_options.FirstFlag() && m_resetHook)
            m_resetHook->ResetBoard();
    }

private:
    IBattleOptions& m_options;
    IBoardResetHook* m_resetHook;
};

} // namespace ui
