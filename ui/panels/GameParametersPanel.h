#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <string>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace foundation {
class SoundVolumeSetting;
}

namespace ui {

class ICameraRig;
class IDayNightCycle;
class IScreen;
class IViewRangeController;
class IWeatherController;
class IWorldClock;
class ScreenSwitcher;

// The world's local parameters: camera distance and view range (sliders from 0 to 1 across each
// one's limits, with the limits and the value as texts), the volume, a season and a weather
// override, the clock's date, and the two view preferences of the battle board. Every start
// moves the camera and the view range to the middle of their limits.
//
// The world services are borrowed. The handlers the panel adds to the world's events check that
// the panel is alive, and the panel never calls into the world when it goes, so the order in
// which a scene's objects and services go does not matter. Main thread only.
class GameParametersPanel : public engine::Behaviour {
public:
    static constexpr int LimitDecimals = 0;
    static constexpr int NumberDecimals = 1;
    // The season and weather dropdowns stack this far below the dropdown they are copied from.
    static constexpr float DropdownStep = 70.0f;
    // The strength of a forced weather.
    static constexpr float WeatherOverrideValue = 2.0f;

    // Shown by ScreenButton; set by the scene.
    IScreen* TargetScreen = nullptr;
    engine::Ref<foundation::SoundVolumeSetting> Volume;
    engine::Ref<engine::Button> ScreenButton;
    engine::Ref<engine::Slider> DistanceSlider;
    engine::Ref<engine::Text> DistanceText;
    engine::Ref<engine::Text> DistanceMinText;
    engine::Ref<engine::Text> DistanceMaxText;
    engine::Ref<engine::Slider> RangeSlider;
    engine::Ref<engine::Text> RangeText;
    engine::Ref<engine::Text> RangeMinText;
    engine::Ref<engine::Text> RangeMaxText;
    engine::Ref<engine::InputField> DateField;
    engine::Ref<engine::Slider> VolumeSlider;
    engine::Ref<engine::Toggle> ViewToggleA;
    engine::Ref<engine::Toggle> ViewToggleB;
    // Copied from the first dropdown among the panel's children when missing.
    engine::Ref<engine::Dropdown> SeasonDropdown;
    engine::Ref<engine::Dropdown> WeatherDropdown;
    bool DropdownsBuilt = false;

    // GameParametersPanel on the root with every part wired, and an inactive dropdown for the
    // season and weather dropdowns to be copied from.
    static engine::GameObject& CreatePrefab();

    void Construct(ScreenSwitcher& switcher, ICameraRig& cameraRig, IWorldClock& clock, IWeatherController& weather,
        IDayNightCycle& dayNight, foundation::SoundVolumeSetting* volume);

    void OnEnable() override { RefreshToggles(); }
    void Start() override;

    // The view toggles show the stored view preferences, without raising their listeners.
    void RefreshToggles();
    void BuildDropdowns();
    void SetVisible(bool visible);
    // Shows TargetScreen through the switcher (the screen button).
    void ShowTargetScreen();

    void OnDistanceSlider(float t);
    void RefreshDistance();
    void OnRangeSlider(float t);
    void RefreshRange();
    // A text that is not a date and time is a logged warning and changes nothing.
    void OnDateEdited(const std::string& text);
    // 0 (or less) gives the season back to the calendar; 1 to 4 force seasons 0 to 3 and set the
    // clock to the middle of that season of the current year.
    void OnSeasonChosen(int index);
    // 0 (or less) gives the weather back to the schedule; 2, 3 and 4 force kinds 1, 2 and 3, and
    // every other index kind 0.
    void OnWeatherChosen(int index);

private:
    engine::Ref<engine::Dropdown> CloneDropdown(
        engine::Dropdown& original, const engine::Dropdown& placeFrom, std::string_view name) const;

    ScreenSwitcher* m_switcher = nullptr;
    ICameraRig* m_cameraRig = nullptr;
    IViewRangeController* m_viewRange = nullptr;
    IWorldClock* m_clock = nullptr;
    IWeatherController* m_weather = nullptr;
    IDayNightCycle* m_dayNight = nullptr;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
