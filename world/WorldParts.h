#pragma once

#include "world/WorldObjectK.h"
#include "world/WorldObjectS.h"

#include <array>

namespace ui {
class ICellObjectMap;
class WorldActionPanel;
} // namespace ui

namespace world {

class AreaFollower;
class CameraRig;
class CharacterViewFactory;
class IWorldObjectViewFactory;
class IWorldPath;
class ModePanel;
class PlacementList;
class ToggleObjectManager;
class WorldInput;
class WorldRoutineHost;


// The world scene objects and factories the world controller drives besides its services; the
// composition root gives them once, before Start. Any may be null: what needs a missing part is
// skipped.
struct WorldParts {
    // Makes the avatar and the guide.
    CharacterViewFactory* units = nullptr;
    // Makes the views of other players and objects.
    IWorldObjectViewFactory* views = nullptr;
    // Turns click points into rays.
    CameraRig* camera = nullptr;
    WorldInput* input = nullptr;
    ui::WorldActionPanel* actionPanel = nullptr;
    IWorldPath* path = nullptr;
    // Shown and moved with the avatar in the first area.
    std::array<AreaFollower*, 3> followers {};
    ToggleObjectManager* toggles = nullptr;
    // Shown while the command mode is on.
    ModePanel* modePanel = nullptr;
    // Runs the controller's timed steps.
    WorldRoutineHost* routineHost = nullptr;
    // The points of interest of area 3, with the prefabs of their kinds.
    PlacementList* placements = nullptr;
    // The placement maps of the placed kinds: A holds the structures the avatar works at (k), B
    // those it goes into (s); C, D and E the objects an act takes (w, h, m), in the order a
    // removal tries them.
    WorldObjectKMap* mapA = nullptr;
    WorldObjectSMap* mapB = nullptr;
    std::array<ui::ICellObjectMap*, 3> removable {};
};

} // namespace world
