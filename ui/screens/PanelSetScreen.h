#pragma once

#include "engine/core/Component.h"
#include "ui/panels/ChatScreenPanel.h"
#include "ui/ports/IBoardView.h"
#include "ui/ports/IInventoryScreen.h"
#include "ui/ports/IMatchScreen.h"
#include "ui/ports/IScreen.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/PanelSwitch.h"

#include <optional>
#include <utility>
#include <vector>

namespace ui {

// The base of the panel screens: entering switches a fixed list of panels on or off in order;
// leaving hides one panel (or does what the screen overrides Exit with). The panels are the
// scene's and outlive the screens; generic panels are plain components, the others are the panel
// kinds included here. Main thread only.
class PanelSetScreen : public IScreen {
public:
    void Enter() override;
    void Exit() override;

protected:
    struct Step {
        PanelSwitch panel;
        bool show = false;
    };

    template<typename T>
    static Step Show(T& panel)
    {
        return {PanelSwitch::Of(panel), true};
    }
    template<typename T>
    static Step Hide(T& panel)
    {
        return {PanelSwitch::Of(panel), false};
    }
    template<typename T>
    static std::optional<PanelSwitch> ExitHides(T& panel)
    {
        return PanelSwitch::Of(panel);
    }

    PanelSetScreen(std::vector<Step> enter, std::optional<PanelSwitch> exitHides)
        : m_enter(std::move(enter))
        , m_exitHides(std::move(exitHides))
    {
    }

private:
    std::vector<Step> m_enter;
    std::optional<PanelSwitch> m_exitHides;
};

} // namespace ui
