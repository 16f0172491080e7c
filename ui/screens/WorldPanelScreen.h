#pragma once

#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldController.h"
#include "ui/screens/PanelSetScreen.h"

#include <optional>

namespace ui {

// The world: only the world panel is shown. Leaving stops the avatar's automatic walk and the
// avatar itself, then hides the world panel.
class WorldPanelScreen final : public PanelSetScreen {
public:
    WorldPanelScreen(ChatScreenPanel& chat, MapPanel& map, engine::Component& panel1, LoginScreen& login,
        IInventoryScreen& inventory, engine::Component& panel2, IMatchScreen& match, IBoardView& board,
        engine::Component& panel3, engine::Component& panel4, engine::Component& panel5, IUnitCommandController& units,
        IWorldController& world)
        : PanelSetScreen({Hide(chat), Hide(map), Show(panel1), Hide(login), Hide(inventory), Hide(panel2), Hide(match),
                             Hide(board), Hide(panel3), Hide(panel4), Hide(panel5)},
            std::nullopt)
        , m_worldPanel(PanelSwitch::Of(panel1))
        , m_units(units)
        , m_world(world)
    {
    }

    void Exit() override
    {
        m_world.StopAutoWalk();
        m_units.StopAvatar();
        m_worldPanel.Set(false);
    }

private:
    PanelSwitch m_worldPanel;
    IUnitCommandController& m_units;
    IWorldController& m_world;
};

} // namespace ui
