#pragma once

#include "engine/core/Ref.h"
#include "world/AreaFollower.h"
#include "world/ClockLight.h"
#include "world/DayNightCycle.h"
#include "world/MinimapCamera.h"
#include "world/ModeGauge.h"
#include "world/ModePanel.h"
#include "world/SkyDomeFollower.h"
#include "world/TargetMarker.h"
#include "world/ToggleObjectManager.h"
#include "world/WorldClock.h"
#include "world/WorldRoutineHost.h"

#include <array>

namespace world {

// The world scene's thirteen reference objects, in the order the world scene binds them.
struct WorldSceneReferences {
    engine::Ref<WorldRoutineHost> routineHost;
    // Under TextConstants::WorldAnchorId1 to 5; the first three follow the avatar in the first area.
    std::array<engine::Ref<AreaFollower>, 5> anchors;
    engine::Ref<ToggleObjectManager> toggleManager;
    // Optional: unassigned, it is not bound.
    engine::Ref<ModeGauge> modeGauge;
    engine::Ref<ModePanel> modePanel;
    engine::Ref<TargetMarker> targetMarker;
    engine::Ref<MinimapCamera> minimapCamera;
    engine::Ref<SkyDomeFollower> skyDome;
    engine::Ref<ClockLight> clockLight;
};

// The world objects of the scene itself: the hosts of the clock and of day and night, and the
// reference objects.
struct WorldSceneObjects {
    engine::Ref<WorldClock> clockHost;
    engine::Ref<DayNightCycle> dayNightHost;
    WorldSceneReferences references;
};

} // namespace world
