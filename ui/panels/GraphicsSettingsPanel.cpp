/*
 * Connects four toggles with stored integer preferences and has the graphics quality setting
 * applied after each change. LoadToggles brings the stored values to the toggles whenever the
 * panel is enabled, and Start wires the handlers for the opposite direction. Each handler writes
 * its preference first and then calls ApplyAll, which applies all four settings whichever toggle
 * was changed.
 */
#include "ui/panels/GraphicsSettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "foundation/settings/GraphicsQualitySetting.h"
#include "foundation/settings/TextConstantsQuality.h"
#include "ui/AliveCall.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsSettings.h"

#include <string>
#include <string_view>

namespace ui {

namespace {

void ShowStored(const engine::Ref<engine::Toggle>& toggle, std::string_view key)
{
    // A key that was never stored reads as 0 and shows as off; any value above 0 shows as on.
    // SetIsOn is not the silent setter, so once Start has wired the handlers, loading a changed
    // value can run them, and they then store that same value again.
    if (toggle)
        toggle->SetIsOn(engine::PlayerPrefs::GetInt(key, 0) > 0);
}

void Write(std::string_view key, bool on) { engine::PlayerPrefs::SetInt(key, on ? 1 : 0); }

} // namespace

engine::GameObject& GraphicsSettingsPanel::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::GraphicsPanelName, {420.0f, 260.0f});
    auto& panel = root.AddComponent<GraphicsSettingsPanel>();
    const engine::Vector2 topLeft {0.0f, 1.0f};
    panel.ToggleA = PrefabParts::Switch(
        root, TextConstants::GraphicsToggleAName, TextConstants::GraphicsToggleALabel, topLeft, {20.0f, -20.0f});
    panel.ToggleB = PrefabParts::Switch(
        root, TextConstants::GraphicsToggleBName, TextConstants::GraphicsToggleBLabel, topLeft, {20.0f, -80.0f});
    panel.ToggleC = PrefabParts::Switch(
        root, TextConstants::GraphicsToggleCName, TextConstants::GraphicsToggleCLabel, topLeft, {20.0f, -140.0f});
    panel.ToggleD = PrefabParts::Switch(
        root, TextConstants::GraphicsToggleDName, TextConstants::GraphicsToggleDLabel, topLeft, {20.0f, -200.0f});
    return root;
}

void GraphicsSettingsPanel::Construct(foundation::GraphicsQualitySetting* quality) { Quality = quality; }

void GraphicsSettingsPanel::Start()
{
    const engine::Ref<GraphicsSettingsPanel> self(this);
    // Toggles that are not set are skipped, so a panel with fewer than four switches still works.
    const auto wire = [&self](const engine::Ref<engine::Toggle>& toggle, void (GraphicsSettingsPanel::*handler)(bool)) {
        if (toggle)
            toggle->onValueChanged.AddListener(AliveCall(self, handler));
    };
    wire(ToggleA, &GraphicsSettingsPanel::OnToggleA);
    wire(ToggleB, &GraphicsSettingsPanel::OnToggleB);
    wire(ToggleC, &GraphicsSettingsPanel::OnToggleC);
    wire(ToggleD, &GraphicsSettingsPanel::OnToggleD);
}

void GraphicsSettingsPanel::LoadToggles()
{
    ShowStored(ToggleA, TextConstants::OptionPrefKey1);
    ShowStored(ToggleB, TextConstants::OptionPrefKey2);
    ShowStored(ToggleC, TextConstants::OptionPrefKey3);
    ShowStored(ToggleD, TextConstants::OptionPrefKey4);
}

void GraphicsSettingsPanel::OnToggleA(bool on)
{
    FlagA = on;
    // Stored before ApplyAll, which passes no value along, so the new state has to be in place by
    // then.
    Write(TextConstants::OptionPrefKey1, on);
    ApplyAll();
}

void GraphicsSettingsPanel::OnToggleB(bool on)
{
    FlagB = on;
    Write(TextConstants::OptionPrefKey2, on);
    ApplyAll();
}

void GraphicsSettingsPanel::OnToggleC(bool on)
{
    FlagA = on;
    Write(TextConstants::OptionPrefKey3, on);
    ApplyAll();
}

void GraphicsSettingsPanel::OnToggleD(bool on)
{
    engine::Debug::Log(std::string(TextConstants::GraphicsToggleLogPrefix) + (on ? "true" : "false"));
    FlagA = on;
    Write(TextConstants::OptionPrefKey4, on);
    ApplyAll();
}

void GraphicsSettingsPanel::ApplyAll()
{
    // Without the quality object none of the four steps runs, not even the static ones. The
    // preference has been written by then and is kept.
    if (!Quality) {
        engine::Debug::LogError(std::string(TextConstants::GraphicsQualityMissingLog));
        return;
    }
    Quality->ApplyObjectList();
    foundation::GraphicsQualitySetting::ApplyShadows();
    foundation::GraphicsQualitySetting::ApplyLodBias();
    foundation::GraphicsQualitySetting::ApplyObjectSwitch();
}

} // namespace ui
