#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/ports/CharacterCommand.h"

#include <array>

namespace ui {

class HudToggleButton;
class ICellObjectMap;
class IUnitCommandController;

// The world controller as the interface shell's screens and the world's timed routines use it.
// The world implements it; the routines of WorldRoutines borrow it while they wait, so they run
// on the world controller's own behaviour.
class IWorldController {
public:
    virtual ~IWorldController() = default;

    // Clears the automatic path-following flag.
    virtual void StopAutoWalk() = 0;
    virtual IUnitCommandController& Units() = 0;
    // The three placement maps, in the order a timed cell removal tries them.
    virtual std::array<ICellObjectMap*, 3> CellMaps() = 0;
    // The stored target that the delayed avatar action sends the avatar towards.
    virtual engine::Vector3 TargetPosition() const = 0;
    // Gives the avatar's character the command (its CharacterView::SetCommand) towards the target.
    virtual void CommandAvatar(CharacterCommand command, engine::Vector3 target) = 0;
    // Copies the controller's mirrored value into the world object that mirrors it.
    virtual void SyncMirroredValue() = 0;
    // The HUD button that a command's cooldown disables.
    virtual engine::Ref<HudToggleButton> CooldownButton() = 0;
};

} // namespace ui
