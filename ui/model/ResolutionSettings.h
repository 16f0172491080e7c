#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Toggle;
} // namespace engine

namespace ui {

// The screen resolution and full-screen choice: a dropdown of the display's 60 Hz modes, a
// full-screen switch and an apply button. The list is built once when the panel starts; later
// changes of the display are not seen.
class ResolutionSettings : public engine::Behaviour {
public:
    engine::Ref<engine::Dropdown> ResolutionDropdown;
    engine::Ref<engine::Toggle> FullScreenToggle;
    // Applies the chosen resolution and mode.
    engine::Ref<engine::Button> ApplyButton;
    // The refresh rate kept in the list; set to 60 when the list is built.
    int RefreshRate = 60;
    std::vector<engine::Resolution> Resolutions;
    // "width x height" of each entry of Resolutions.
    std::vector<std::string> Labels;
    bool FullScreen = false;

    // ResolutionSettings on the root with its dropdown, switch and button.
    static engine::GameObject& CreatePrefab();

    // Builds and shows the list, then listens to the switch and the button.
    void Start() override;

    void BuildList();
    void FillDropdown();
    // Selects the label of the current screen size and shows the full-screen choice.
    void ShowCurrent();
    void SetFullScreen(bool fullScreen) { FullScreen = fullScreen; }
    // Sets the screen to the entry at the dropdown's index, as a full-screen window or a window.
    // An index outside the list is a logged warning and changes nothing.
    void Apply();

    // The modes whose refresh rate rounds to the given one (59.94 Hz counts as 60), in the
    // display's order.
    static std::vector<engine::Resolution> ModesAt(const std::vector<engine::Resolution>& modes, int refreshRate);
    static std::vector<std::string> LabelsOf(const std::vector<engine::Resolution>& modes);
    static std::string SizeLabel(int width, int height);
};

} // namespace ui
