/*
 * Lets the player pick a screen size and window mode and applies them on request. Start reads the
 * display's modes, keeps those near 60 Hz and fills the dropdown with their labels. Resolutions
 * and Labels run in parallel, so the dropdown's index leads straight back to a mode in Apply. The
 * switch only stores its state in FullScreen; the screen changes when the apply button is clicked.
 */
#include "ui/model/ResolutionSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "ui/AliveCall.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsSettings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace ui {

engine::GameObject& ResolutionSettings::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::ResolutionPanelName, {420.0f, 200.0f});
    auto& panel = root.AddComponent<ResolutionSettings>();
    const engine::Vector2 topLeft {0.0f, 1.0f};
    panel.ResolutionDropdown
        = PrefabParts::Dropdown(root, TextConstants::ResolutionDropdownName, topLeft, {240.0f, 40.0f}, {20.0f, -20.0f});
    panel.FullScreenToggle = PrefabParts::Switch(
        root, TextConstants::FullScreenToggleName, TextConstants::FullScreenLabel, topLeft, {20.0f, -80.0f});
    panel.ApplyButton = PrefabParts::Button(root, TextConstants::ResolutionApplyName,
        TextConstants::ResolutionApplyLabel, {1.0f, 0.0f}, {140.0f, 44.0f}, {-20.0f, 20.0f});
    return root;
}

void ResolutionSettings::Start()
{
    // The list has to exist before the dropdown is filled from it. The listeners come last, so
    // showing the current state does not call back into SetFullScreen.
    BuildList();
    FillDropdown();
    const engine::Ref<ResolutionSettings> self(this);
    if (FullScreenToggle)
        FullScreenToggle->onValueChanged.AddListener(AliveCall(self, &ResolutionSettings::SetFullScreen));
    if (ApplyButton)
        ApplyButton->onClick.AddListener(AliveCall(self, &ResolutionSettings::Apply));
}

void ResolutionSettings::BuildList()
{
    // Overwrites whatever rate was set on the component before the list is built.
    RefreshRate = 60;
    Resolutions = ModesAt(engine::Screen::resolutions(), RefreshRate);
    // Labels must be rebuilt whenever Resolutions is, because index i in one stands for index i in
    // the other.
    Labels = LabelsOf(Resolutions);
    FullScreen = engine::Screen::fullScreen();
}

void ResolutionSettings::FillDropdown()
{
    if (ResolutionDropdown)
        ResolutionDropdown->AddOptions(Labels);
    ShowCurrent();
}

void ResolutionSettings::ShowCurrent()
{
    const std::string current = SizeLabel(engine::Screen::width(), engine::Screen::height());
    // Sizes are compared as label text, so both sides must come from SizeLabel. When two modes
    // share a size, the first one is selected.
    const auto found = std::find(Labels.begin(), Labels.end(), current);
    // -1 when the size is not listed; the dropdown keeps it within its options.
    const int index = found == Labels.end() ? -1 : static_cast<int>(found - Labels.begin());
    if (ResolutionDropdown)
        ResolutionDropdown->SetValue(index);
    if (FullScreenToggle)
        FullScreenToggle->SetIsOn(FullScreen);
}

void ResolutionSettings::Apply()
{
    // A panel without a dropdown gets -1 and ends in the warning below.
    const int index = ResolutionDropdown ? ResolutionDropdown->value() : -1;
    // The negative test comes first because -1 cast to size_t would be a huge number. With an
    // empty list no index passes.
    if (index < 0 || static_cast<std::size_t>(index) >= Resolutions.size()) {
        engine::Debug::LogWarning(std::string(TextConstants::ResolutionIndexInvalidLog) + std::to_string(index));
        return;
    }
    const engine::Resolution& chosen = Resolutions[static_cast<std::size_t>(index)];
    // Only the size and window mode are passed on; the refresh rate served just to filter the
    // list.
    engine::Screen::SetResolution(chosen.width, chosen.height,
        FullScreen ? engine::FullScreenMode::FullScreenWindow : engine::FullScreenMode::Windowed);
}

std::vector<engine::Resolution> ResolutionSettings::ModesAt(
    const std::vector<engine::Resolution>& modes, int refreshRate)
{
    std::vector<engine::Resolution> kept;
    // lround rounds halves away from zero, so for 60 a rate of 59.5 is kept, while 59.4 becomes 59
    // and 60.5 becomes 61, and both are dropped.
    std::copy_if(modes.begin(), modes.end(), std::back_inserter(kept),
        [refreshRate](const engine::Resolution& mode) { return std::lround(mode.refreshRateRatio.value()) == refreshRate; });
    return kept;
}

std::vector<std::string> ResolutionSettings::LabelsOf(const std::vector<engine::Resolution>& modes)
{
    std::vector<std::string> labels;
    labels.reserve(modes.size());
    for (const engine::Resolution& mode : modes)
        labels.push_back(SizeLabel(mode.width, mode.height));
    return labels;
}

std::string ResolutionSettings::SizeLabel(int width, int height)
{
    return std::to_string(width) + std::string(TextConstants::SizeSeparator) + std::to_string(height);
}

} // namespace ui
