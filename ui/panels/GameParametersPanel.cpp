/*
 * Lets the player adjust the world through sliders, toggles, a date field and two dropdowns, and
 * follows changes the world reports. Construct hands over the services and has to run before
 * Start, which wires the controls and skips those that are not set. Slider input travels as a
 * fraction from 0 to 1 through Between to the camera rig or the view range; their change events
 * come back through ShowValue, which sets the slider silently, so the circle ends there. Start
 * finishes by building the season and weather dropdowns from a template that CreatePrefab puts on
 * the panel.
 */
#include "ui/panels/GameParametersPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/settings/SoundVolumeSetting.h"
#include "ui/AliveCall.h"
#include "ui/model/DateTime.h"
#include "ui/ports/ICameraRig.h"
#include "ui/ports/IDayNightCycle.h"
#include "ui/ports/IViewRangeController.h"
#include "ui/ports/IWeatherController.h"
#include "ui/ports/IWorldClock.h"
#include "ui/screens/PanelVisibility.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/model/SeasonInfo.h"
#include "ui/TextConstantsSettings.h"
#include "ui/model/ViewPreferences.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace ui {

namespace {

using engine::Ref;

// The number with that many decimals, a point as the decimal mark whatever the system's locale.
std::string Fixed(float value, int decimals)
{
    // With one decimal 12.34 becomes "12.3". The buffer is wider than a float needs at the
    // decimals used here; a number that did not fit would come out as an empty string.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string();
}

void ShowNumber(const Ref<engine::Text>& text, std::string_view format, float value, int decimals)
{
    if (text)
        text->SetText(foundation::CompositeFormat::Format(format, {Fixed(value, decimals)}));
}

// Linear from minimum at t = 0 to maximum at t = 1: limits 10 and 30 with t = 0.25 give 15. t is
// not clamped, so a value outside 0 to 1 leaves the limits.
float Between(float minimum, float maximum, float t) { return minimum + (maximum - minimum) * t; }

// Where the value lies between the limits, 0 when they leave no room.
float FractionOf(float value, float minimum, float maximum)
{
    // The inverse of Between: 15 between 10 and 30 gives 5 / 20 = 0.25. Equal limits would
    // otherwise divide by zero.
    return maximum > minimum ? (value - minimum) / (maximum - minimum) : 0.0f;
}

void ShowLimits(const Ref<engine::Text>& minText, const Ref<engine::Text>& maxText, float minimum, float maximum)
{
    ShowNumber(minText, TextConstants::LimitFormat, minimum, GameParametersPanel::LimitDecimals);
    ShowNumber(maxText, TextConstants::LimitFormat, maximum, GameParametersPanel::LimitDecimals);
}

// The value as text, and on the slider (without notifying it) as its place between the limits.
void ShowValue(
    const Ref<engine::Text>& text, const Ref<engine::Slider>& slider, float value, float minimum, float maximum)
{
    ShowNumber(text, TextConstants::NumberFormat, value, GameParametersPanel::NumberDecimals);
    // A notifying set would call the slider's handler from within the event that brought the new
    // value, and so set the world's value a second time.
    if (slider)
        slider->SetValueWithoutNotify(FractionOf(value, minimum, maximum));
}

// Replaces both the options and the listeners, so the dropdown ends up with this one handler. The
// handler goes in last, so filling the options cannot trigger it. The dropdown must be set, as it
// is used without a check.
void Fill(
    const Ref<engine::Dropdown>& dropdown, const std::vector<std::string>& options, std::function<void(int)> handler)
{
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    dropdown->RefreshShownValue();
    dropdown->onValueChanged.RemoveAllListeners();
    dropdown->onValueChanged.AddListener(std::move(handler));
}

// Index 1 has no case of its own: it is the first weather option and falls to Clear together with
// anything out of range. Index 0, the automatic entry, does not get here from OnWeatherChosen,
// which handles it first.
WeatherKind WeatherKindOf(int index)
{
    switch (index) {
    case 2:
        return WeatherKind::A;
    case 3:
        return WeatherKind::B;
    case 4:
        return WeatherKind::C;
    default:
        return WeatherKind::Clear;
    }
}

} // namespace

// volume may be null; the volume slider then moves without effect. The view range is not passed
// in, since Start takes it from the camera rig.
void GameParametersPanel::Construct(ScreenSwitcher& switcher, ICameraRig& cameraRig, IWorldClock& clock,
    IWeatherController& weather, IDayNightCycle& dayNight, foundation::SoundVolumeSetting* volume)
{
    m_switcher = &switcher;
    m_cameraRig = &cameraRig;
    m_clock = &clock;
    m_weather = &weather;
    m_dayNight = &dayNight;
    Volume = volume;
}

void GameParametersPanel::Start()
{
    if (!m_cameraRig)
        engine::Debug::LogError(std::string(TextConstants::ParametersNotSetUpLog));
    // A null here, whether from a missing rig or from the rig itself, skips the whole view range
    // block below.
    m_viewRange = m_cameraRig ? m_cameraRig->ViewRange() : nullptr;
    const Ref<GameParametersPanel> self(this);

    if (ViewToggleA)
        ViewToggleA->onValueChanged.AddListener([](bool on) { ViewPreferences::SetCameraFlagA(on); });
    if (ViewToggleB)
        ViewToggleB->onValueChanged.AddListener([](bool on) { ViewPreferences::SetCameraFlagB(on); });
    // The stored preferences are shown silently, so the listeners added just above do not write
    // them straight back.
    RefreshToggles();

    if (ScreenButton)
        ScreenButton->onClick.AddListener(AliveCall(self, &GameParametersPanel::ShowTargetScreen));
    if (DateField)
        DateField->onEndEdit.AddListener(AliveCall(self, &GameParametersPanel::OnDateEdited));

    if (m_cameraRig) {
        // Subscribed before the first move, so that a change raised by the move to the middle
        // below already reaches RefreshDistance and replaces the starting distance in the text.
        m_subscriptions += m_cameraRig->DistanceChanged().Add(AliveCall(self, &GameParametersPanel::RefreshDistance));
        if (DistanceSlider)
            DistanceSlider->onValueChanged.AddListener(AliveCall(self, &GameParametersPanel::OnDistanceSlider));
        ShowLimits(DistanceMinText, DistanceMaxText, m_cameraRig->MinDistance(), m_cameraRig->MaxDistance());
        ShowNumber(DistanceText, TextConstants::NumberFormat, m_cameraRig->Distance(), NumberDecimals);
        // The rig moves to the middle even when the slider already stood there.
        if (DistanceSlider)
            DistanceSlider->SetValueWithoutNotify(0.5f);
        // Limits of 10 and 30 put the camera at 10 + 20 * 0.5 = 20. The call is direct because the
        // slider was set silently, and it also covers a panel without a distance slider.
        OnDistanceSlider(0.5f);
    }

    if (m_viewRange) {
        m_subscriptions += m_viewRange->RangeChanged().Add(AliveCall(self, &GameParametersPanel::RefreshRange));
        if (RangeSlider)
            RangeSlider->onValueChanged.AddListener(AliveCall(self, &GameParametersPanel::OnRangeSlider));
        ShowLimits(RangeMinText, RangeMaxText, m_viewRange->MinRange(), m_viewRange->MaxRange());
        if (RangeSlider)
            RangeSlider->SetValueWithoutNotify(0.5f);
        m_viewRange->SetRange(Between(m_viewRange->MinRange(), m_viewRange->MaxRange(), 0.5f));
        // Written after the move and read back from the controller, so the text shows the range it
        // really holds.
        ShowNumber(RangeText, TextConstants::NumberFormat, m_viewRange->Range(), NumberDecimals);
    }

    if (VolumeSlider) {
        // The slider's value is passed on unscaled as the volume. The setting is looked up at each
        // change, so one assigned after Start is used too.
        VolumeSlider->onValueChanged.AddListener([self](float volume) {
            if (self && self->Volume)
                self->Volume->SetVolume(volume);
        });
        if (Volume)
            VolumeSlider->SetValueWithoutNotify(foundation::SoundVolumeSetting::Volume());
    }

    BuildDropdowns();
}

void GameParametersPanel::RefreshToggles()
{
    if (ViewToggleA)
        ViewToggleA->SetIsOnWithoutNotify(ViewPreferences::CameraFlagA());
    if (ViewToggleB)
        ViewToggleB->SetIsOnWithoutNotify(ViewPreferences::CameraFlagB());
}

void GameParametersPanel::SetVisible(bool visible) { PanelVisibility::SetVisible(*this, visible); }

void GameParametersPanel::ShowTargetScreen()
{
    if (m_switcher)
        m_switcher->Show(TargetScreen);
}

void GameParametersPanel::OnDistanceSlider(float t)
{
    if (m_cameraRig)
        m_cameraRig->SetDistance(Between(m_cameraRig->MinDistance(), m_cameraRig->MaxDistance(), t));
}

// Runs on the rig's own event, so the text and the slider also follow distance changes that did
// not start at the slider.
void GameParametersPanel::RefreshDistance()
{
    if (!m_cameraRig)
        return;
    ShowValue(
        DistanceText, DistanceSlider, m_cameraRig->Distance(), m_cameraRig->MinDistance(), m_cameraRig->MaxDistance());
}

void GameParametersPanel::OnRangeSlider(float t)
{
    if (m_viewRange)
        m_viewRange->SetRange(Between(m_viewRange->MinRange(), m_viewRange->MaxRange(), t));
}

void GameParametersPanel::RefreshRange()
{
    if (!m_viewRange)
        return;
    ShowValue(RangeText, RangeSlider, m_viewRange->Range(), m_viewRange->MinRange(), m_viewRange->MaxRange());
}

void GameParametersPanel::OnDateEdited(const std::string& text)
{
    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date) {
        engine::Debug::LogWarning(std::string(TextConstants::DateUnreadableLog) + text);
        return;
    }
    if (m_clock)
        m_clock->SetDateTime(*date);
}

void GameParametersPanel::OnSeasonChosen(int index)
{
    if (!m_dayNight || !m_clock)
        return;
    // Going back to automatic leaves the clock and the date field at the date they have now.
    if (index <= 0) {
        m_dayNight->ClearSeasonOverride();
        return;
    }
    // Option 0 is the automatic entry, so option 3 is season 2. This holds only while
    // BuildDropdowns lists the seasons in the order of the enum's values.
    const auto season = static_cast<Season>(index - 1);
    m_dayNight->SetSeasonOverride(season);
    const DateTime date = SeasonInfo::MidSeasonDate(season, DateTime::CurrentYear());
    m_clock->SetDateTime(date);
    // Written from the same date the clock received, so that the field does not keep the date from
    // before the jump.
    if (DateField)
        DateField->SetText(date.Format());
}

void GameParametersPanel::OnWeatherChosen(int index)
{
    if (!m_weather)
        return;
    if (index <= 0)
        m_weather->ClearWeatherOverride();
    else
        m_weather->SetWeatherOverride(WeatherKindOf(index), WeatherOverrideValue);
}

void GameParametersPanel::BuildDropdowns()
{
    if (DropdownsBuilt)
        return;
    // The argument true includes inactive children; the prefab's template is hidden and would be
    // missed otherwise. A panel without a template leaves DropdownsBuilt false, so a later call
    // tries again.
    engine::Dropdown* original = gameObject().GetComponentInChildren<engine::Dropdown>(true);
    if (!original) {
        engine::Debug::LogWarning(std::string(TextConstants::DropdownTemplateMissing));
        return;
    }
    if (!SeasonDropdown)
        SeasonDropdown = CloneDropdown(*original, *original, TextConstants::SeasonDropdownName);
    // The weather dropdown takes its place from the season dropdown, not from the template: with a
    // template at y = -190 the two copies land at -260 and -330.
    if (!WeatherDropdown)
        WeatherDropdown = CloneDropdown(*original, *SeasonDropdown, TextConstants::WeatherDropdownName);

    const Ref<GameParametersPanel> self(this);
    std::vector<std::string> seasons {std::string(TextConstants::SeasonAuto)};
    for (const Season season : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter})
        seasons.push_back(SeasonInfo::Name(season));
    Fill(SeasonDropdown, seasons, AliveCall(self, &GameParametersPanel::OnSeasonChosen));
    // The position in this list is the index OnWeatherChosen receives, so a change of order here
    // has to be matched in WeatherKindOf.
    Fill(WeatherDropdown,
        {std::string(TextConstants::WeatherAuto), std::string(TextConstants::WeatherOption1),
            std::string(TextConstants::WeatherOption2), std::string(TextConstants::WeatherOption3),
            std::string(TextConstants::WeatherOption4)},
        AliveCall(self, &GameParametersPanel::OnWeatherChosen));
    DropdownsBuilt = true;
}

// Content and parent come from original, the place from placeFrom. Both transforms must be
// RectTransforms, as the static casts below do not check.
Ref<engine::Dropdown> GameParametersPanel::CloneDropdown(
    engine::Dropdown& original, const engine::Dropdown& placeFrom, std::string_view name) const
{
    engine::GameObject& copy = engine::GameObject::Instantiate(original.gameObject(), original.transform().parent());
    copy.SetName(std::string(name));
    auto& rect = static_cast<engine::RectTransform&>(copy.transform());
    const auto& from = static_cast<const engine::RectTransform&>(placeFrom.transform());
    // An anchored position counts from the anchors and the pivot, so these are copied too;
    // otherwise the step down would start from another point.
    rect.SetAnchorMin(from.anchorMin());
    rect.SetAnchorMax(from.anchorMax());
    rect.SetPivot(from.pivot());
    rect.SetSizeDelta(from.sizeDelta());
    rect.SetLocalRotation(from.localRotation());
    rect.SetAnchoredPosition(from.anchoredPosition() + engine::Vector2 {0.0f, -DropdownStep});
    // A copy of a hidden template would stay hidden.
    copy.SetActive(true);
    return copy.GetComponent<engine::Dropdown>();
}

} // namespace ui

namespace ui {

engine::GameObject& GameParametersPanel::CreatePrefab()
{
    using engine::Vector2;
    engine::GameObject& root = PrefabParts::Root(TextConstants::ParametersPanelName, {760.0f, 520.0f});
    auto& panel = root.AddComponent<GameParametersPanel>();
    const Vector2 topLeft {0.0f, 1.0f};
    const Vector2 sliderSize {300.0f, 30.0f};
    const Vector2 numberSize {80.0f, 24.0f};
    const Vector2 wideSize {300.0f, 40.0f};

    // The left column: the three sliders with their captions and numbers.
    const auto sliderRow = [&](float top, std::string_view caption, std::string_view sliderName) -> engine::Slider& {
        PrefabParts::TextAt(root, TextConstants::ParametersCaptionName, topLeft, {300.0f, 24.0f}, {20.0f, top})
            .SetText(std::string(caption));
        // The slider sits 30 below its caption and a row's numbers 65 below it: the first row uses
        // -20, -50 and -85, and each following row starts 110 further down.
        return PrefabParts::Slider(root, sliderName, topLeft, sliderSize, {20.0f, top - 30.0f});
    };
    panel.DistanceSlider = sliderRow(-20.0f, TextConstants::DistanceCaption, TextConstants::DistanceSliderName);
    panel.DistanceMinText
        = PrefabParts::TextAt(root, TextConstants::DistanceMinName, topLeft, numberSize, {20.0f, -85.0f});
    panel.DistanceText
        = PrefabParts::TextAt(root, TextConstants::DistanceValueName, topLeft, numberSize, {130.0f, -85.0f});
    panel.DistanceMaxText
        = PrefabParts::TextAt(root, TextConstants::DistanceMaxName, topLeft, numberSize, {240.0f, -85.0f});
    panel.RangeSlider = sliderRow(-130.0f, TextConstants::RangeCaption, TextConstants::RangeSliderName);
    panel.RangeMinText = PrefabParts::TextAt(root, TextConstants::RangeMinName, topLeft, numberSize, {20.0f, -195.0f});
    panel.RangeText = PrefabParts::TextAt(root, TextConstants::RangeValueName, topLeft, numberSize, {130.0f, -195.0f});
    panel.RangeMaxText = PrefabParts::TextAt(root, TextConstants::RangeMaxName, topLeft, numberSize, {240.0f, -195.0f});
    panel.VolumeSlider = sliderRow(-240.0f, TextConstants::VolumeCaption, TextConstants::VolumeSliderName);
    panel.ScreenButton = PrefabParts::Button(root, TextConstants::ParametersScreenButtonName,
        TextConstants::ParametersScreenButtonLabel, {0.0f, 0.0f}, {160.0f, 44.0f}, {20.0f, 20.0f});

    // The right column: the date, the view switches and the dropdown the season and weather
    // dropdowns are copied from, which stays hidden.
    panel.DateField = PrefabParts::Field(root, TextConstants::DateFieldName, topLeft, wideSize, {400.0f, -20.0f});
    panel.ViewToggleA = PrefabParts::Switch(
        root, TextConstants::ViewToggleAName, TextConstants::ViewToggleALabel, topLeft, {400.0f, -80.0f});
    panel.ViewToggleB = PrefabParts::Switch(
        root, TextConstants::ViewToggleBName, TextConstants::ViewToggleBLabel, topLeft, {400.0f, -130.0f});
    // No field refers to the template: BuildDropdowns finds it as the first dropdown among the
    // children, so another one placed before it would be copied instead.
    PrefabParts::Dropdown(root, TextConstants::DropdownTemplateName, topLeft, wideSize, {400.0f, -190.0f})
        .gameObject()
        .SetActive(false);
    return root;
}

} // namespace ui
