#pragma once

#include "net/IConnectionScreen.h"
#include "ui/screens/PanelSetScreen.h"

#include <functional>
#include <utility>

namespace ui {

// Nothing shown, like the blank screen; leaving runs the pending exit action once, if one was set.
// It stands behind the connection flow's dialogs: the flow's close action is its exit action.
class CallbackPanelScreen final : public PanelSetScreen, public net::IConnectionScreen {
public:
    explicit CallbackPanelScreen(const PanelRegistry& panels)
        : PanelSetScreen(panels, Showing<>())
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
