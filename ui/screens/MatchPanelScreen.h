#pragma once

#include "ui/ports/IBattleOptions.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/screens/PanelSetScreen.h"

namespace ui {

// The duel: the match screen and the battle board over nothing else. Entering runs the board reset
// hook as well when the battle options' flag is set and a hook is given.
class MatchPanelScreen final : public PanelSetScreen {
public:
    MatchPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, IMatchScreen& match, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4, IBattleOptions& options, IBoardResetHook* resetHook)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(panel2), Show(match),
                             Show(board), Hide(panel3), Hide(panel4)},
            ExitHides(match))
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
