#pragma once

#include "net/IConnectionScreen.h"
#include "ui/screens/PanelSetScreen.h"

#include <functional>
#include <optional>
#include <utility>

namespace ui {

// Nothing shown, like the blank screen; leaving runs the pending exit action once, if one was set.
// It stands behind the connection flow's dialogs: the flow's close action is its exit action.
class CallbackPanelScreen final : public PanelSetScreen, public net::IConnectionScreen {
public:
    CallbackPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, IMatchScreen& match, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4)
        : PanelSetScreen({Hide(chat), Hide(map), Hide(panel1), Hide(login), Hide(inventory), Hide(panel2), Hide(match),
                             Hide(board), Hide(panel3), Hide(panel4)},
            std::nullopt)
    {
    }

    // Run once by the next Exit; a later Exit without a new action does nothing.
    void SetExitAction(std::function<void()> action) { m_exitAction = std::move(action); }
    void SetCloseAction(std::function<void()> action) override { SetExitAction(std::move(action)); }

    void Exit() override
    {
        if (auto action = std::exchange(m_exitAction, nullptr))
            action();
    }

private:
    std::function<void()> m_exitAction;
};

} // namespace ui
