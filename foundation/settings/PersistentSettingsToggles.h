#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace foundation {

// The start panel: two mutually exclusive toggles that show and write back
// PersistentSettings::flag (the second toggle on means 1), a start button that swaps two objects
// and loads the scene with build index 1, and a quit button.
class PersistentSettingsToggles : public engine::Behaviour {
public:
    // Set when the panel is assembled; a missing one is skipped.
    engine::Ref<engine::GameObject> objectToSwitchOff;
    engine::Ref<engine::GameObject> objectToSwitchOn;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::Toggle> firstToggle;
    engine::Ref<engine::Toggle> secondToggle;

    // Shows the stored flag before any listener is attached, so nothing is written back; then
    // attaches the listeners.
    void Start() override;

    // Each keeps exactly one toggle on (switching the other runs its listener first), then writes
    // the flag back.
    void OnFirstToggle(bool on);
    void OnSecondToggle(bool on);
    void OnStart();

private:
    static void KeepOneOn(bool on, engine::Toggle& other);
    void WriteBack();
};

} // namespace foundation
