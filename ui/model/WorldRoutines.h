#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"
#include "ui/ports/CharacterCommand.h"

#include <cstdint>

namespace ui {

class IWorldController;

// The world controller's timed routines: each waits (scaled game time) and then acts once. Start
// them with StartCoroutine on the world controller's behaviour: the routines that take the
// controller borrow it while they wait, and end with it.
class WorldRoutines {
public:
    WorldRoutines() = delete;

    // The commands the delayed avatar action gives for TextConstants::WorldActionA and B.
    static constexpr CharacterCommand ActionACommand = CharacterCommand::HoldFirst;
    static constexpr CharacterCommand ActionBCommand = CharacterCommand::HoldSecond;
    static constexpr float AvatarActionDelay = 2.0f;

    // Destroys the target's game object after the delay; a target destroyed meanwhile is left.
    static engine::Routine DestroyAfterDelay(float delay, engine::Ref<engine::Component> target);
    // After the delay, removes the cell's object from the first of the controller's maps that
    // holds one, and from no other.
    static engine::Routine RemoveCellAfterDelay(float delay, IWorldController& world, std::int64_t cell);
    // After 2 s: for action A or B switches command mode on and commands the avatar towards the
    // controller's target (HoldFirst or HoldSecond); then syncs the mirrored value in every case.
    static engine::Routine DelayedAvatarAction(IWorldController& world);
    // Disables the controller's cooldown button for the unit commands' cooldown, then enables it.
    static engine::Routine ButtonCooldown(IWorldController& world);
};

} // namespace ui
