/*
 * Waits on a timer, then works on the state as it is at that moment: cell maps, action text and
 * target position are read after the wait, so changes made meanwhile count. The cooldown button is
 * the exception, fetched before its wait because the same button must be disabled and later
 * enabled.
 */
#include "ui/model/WorldRoutines.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/HudToggleButton.h"
#include "ui/ports/ICellObjectMap.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldController.h"
#include "ui/TextConstantsPanels.h"

namespace ui {

engine::Routine WorldRoutines::DestroyAfterDelay(float delay, engine::Ref<engine::Component> target)
{
    co_await engine::WaitForSeconds(delay);
    if (target)
        engine::Object::Destroy(target->gameObject());
}

engine::Routine WorldRoutines::RemoveCellAfterDelay(float delay, IWorldController& world, std::int64_t cell)
{
    co_await engine::WaitForSeconds(delay);
    for (ICellObjectMap* map : world.CellMaps()) {
        if (map && map->Holds(cell)) {
            map->Remove(cell);
            co_return;
        }
    }
}

engine::Routine WorldRoutines::DelayedAvatarAction(IWorldController& world)
{
    co_await engine::WaitForSeconds(AvatarActionDelay);
    IUnitCommandController& units = world.Units();
    const std::string action = units.CurrentActionText();
    // Any text other than the two actions becomes Idle, which the test below takes as no command
    // to give.
    const CharacterCommand command = action == TextConstants::WorldActionA ? ActionACommand
        : action == TextConstants::WorldActionB                            ? ActionBCommand
                                                                           : CharacterCommand::Idle;
    if (command != CharacterCommand::Idle) {
        units.SetCommandMode(true);
        world.CommandAvatar(command, world.TargetPosition());
    }
    world.SyncMirroredValue();
}

engine::Routine WorldRoutines::ButtonCooldown(IWorldController& world)
{
    engine::Ref<HudToggleButton> button = world.CooldownButton();
    if (button)
        button->SetButtonEnabled(false);
    co_await engine::WaitForSeconds(world.Units().CommandCooldown());
    // Tested again because the button may have been destroyed during the wait.
    if (button)
        button->SetButtonEnabled(true);
}

} // namespace ui
