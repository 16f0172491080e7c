#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

namespace foundation {
class GraphicsQualitySetting;
}

namespace ui {

// Four on/off graphics switches, each an integer preference (TextConstants::OptionPrefKey1 to
// OptionPrefKey4; 1 on, 0 off) applied through the graphics quality setting at every change.
// The preferences reach the disk with the next save of the preferences (at the latest at quit).
class GraphicsSettingsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> ToggleA;
    engine::Ref<engine::Toggle> ToggleB;
    engine::Ref<engine::Toggle> ToggleC;
    engine::Ref<engine::Toggle> ToggleD;
    engine::Ref<foundation::GraphicsQualitySetting> Quality;
    // The last values the handlers wrote (A, C and D write FlagA).
    bool FlagB = false;
    bool FlagA = false;

    // GraphicsSettingsPanel on the root with its four switches.
    static engine::GameObject& CreatePrefab();

    void Construct(foundation::GraphicsQualitySetting* quality);

    // Shows the stored switches every time the panel is shown.
    void OnEnable() override { LoadToggles(); }
    void Start() override;

    void LoadToggles();
    void OnToggleA(bool on);
    void OnToggleB(bool on);
    void OnToggleC(bool on);
    // Logs the new state before it writes.
    void OnToggleD(bool on);
    // The object list, shadows, level-of-detail bias and registry switches, in this order.
    void ApplyAll();
};

} // namespace ui
