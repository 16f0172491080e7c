#pragma once

#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldController.h"
#include "ui/screens/PanelSetScreen.h"

namespace ui {

class LoadingStatusView;
class WorldHud;

// The world: only the world HUD is shown, and the loading status is hidden as well. Leaving stops
// the avatar's automatic walk and the avatar itself, then hides the HUD.
class WorldPanelScreen final : public PanelSetScreen {
public:
    WorldPanelScreen(const PanelRegistry& panels, IUnitCommandController& units, IWorldController& world)
        : PanelSetScreen(panels, Showing<WorldHud>().Hides<LoadingStatusView>())
        , m_units(units)
        , m_world(world)
    {
    }

    void Exit() override
    {
        m_world.StopAutoWalk();
        m_units.StopAvatar();
        Set(PanelKeyOf<WorldHud>(), false);
    }

private:
    IUnitCommandController& m_units;
    IWorldController& m_world;
};

} // namespace ui
