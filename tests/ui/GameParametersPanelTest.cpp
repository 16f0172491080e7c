/*
 * Runs the game parameters panel against fake camera, view range and world services and a real
 * volume setting on a mixer. Changes are checked in both directions: a moved control must reach
 * the service, and a change raised by a service must show in the control without being sent back.
 * The fakes clamp what they are given and raise their change events, while the world services
 * write into one common call list. Tests that restart the scene check that stored preferences come
 * back. A separate table at the end covers date parsing.
 */
#include "ui/panels/GameParametersPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/AudioMixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/settings/SoundVolumeSetting.h"
#include "foundation/settings/TextConstantsQuality.h"
#include "ui/model/DateTime.h"
#include "ui/ports/ICameraRig.h"
#include "ui/ports/IDayNightCycle.h"
#include "ui/ports/IViewRangeController.h"
#include "ui/ports/IWeatherController.h"
#include "ui/ports/IWorldClock.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsSettings.h"
#include "ui/model/ViewPreferences.h"

#include "tests/ui/SettingsTestSupport.h"
#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using ui::DateTime;
using ui::GameParametersPanel;

class FakeViewRange : public ui::IViewRangeController {
public:
    float MinRange() const override { return 1.0f; }
    float MaxRange() const override { return 5.0f; }
    float Range() const override { return range; }
    void SetRange(float value) override
    {
        // The value is clamped before the event is raised, so listeners read the final range. The
        // event fires even when the range stays the same.
        range = std::clamp(value, MinRange(), MaxRange());
        changed.Raise();
    }
    engine::Event<>& RangeChanged() override { return changed; }

    // Starts at 2, a quarter of the way from 1 to 5, so the panel's move to the middle is visible
    // as a change.
    float range = 2.0f;
    engine::Event<> changed;
};

// Distances from 2 to 22; counts the SetDistance calls.
class FakeCameraRig : public ui::ICameraRig {
public:
    float MinDistance() const override { return 2.0f; }
    float MaxDistance() const override { return 22.0f; }
    float Distance() const override { return distance; }
    void SetDistance(float value) override
    {
        // Counts calls, not changes: a call that sets the same distance again still adds one.
        ++setCalls;
        distance = std::clamp(value, MinDistance(), MaxDistance());
        changed.Raise();
    }
    engine::Event<>& DistanceChanged() override { return changed; }
    ui::IViewRangeController* ViewRange() override { return viewRange; }

    float distance = 5.0f;
    int setCalls = 0;
    engine::Event<> changed;
    // Null means a rig without a view range; the fixture fills it in by default.
    ui::IViewRangeController* viewRange = nullptr;
};

// What the world was told, one line per call.
class WorldLog : public ui::IWorldClock, public ui::IDayNightCycle, public ui::IWeatherController {
public:
    void SetDateTime(const DateTime& date) override { calls.push_back("date " + date.Format()); }
    void SetSeasonOverride(ui::Season season) override
    {
        // An enum class does not convert to a number by itself, hence the cast; the log shows the
        // enum's numeric value.
        calls.push_back("season " + std::to_string(static_cast<int>(season)));
    }
    void ClearSeasonOverride() override { calls.push_back("season cleared"); }
    void SetWeatherOverride(ui::WeatherKind kind, float value) override
    {
        // The cast drops decimals, so 2.9 would be logged as 2.
        calls.push_back("weather " + std::to_string(static_cast<int>(kind)) + " at " + std::to_string(static_cast<int>(value)));
    }
    void ClearWeatherOverride() override { calls.push_back("weather cleared"); }

    std::vector<std::string> calls;
};

// The parameters panel over fake world services, with the real volume setting on a mixer.
class GameParametersPanelTest : public settingstest::SettingsScene {
protected:
    // The view range is attached and the mixer parameter exposed before any panel exists, so a
    // test can still alter either before calling StartPanel.
    GameParametersPanelTest()
    {
        rig.viewRange = &viewRange;
        mixer->ExposeParameter(std::string(TextConstants::VolumeMixerParameter), 0.0f);
    }

    // Creates the volume setting and runs a frame first, so it is already up when the panel is
    // shown. The callback passes the world object three times because it serves as clock, day
    // cycle and weather controller.
    GameParametersPanel& StartPanel(engine::GameObject& prefab)
    {
        auto& volume = engine::GameObject::Create("Sound").AddComponent<foundation::SoundVolumeSetting>();
        volume.Mixer = mixer;
        Frame();
        return Show<GameParametersPanel>(prefab, [this, &volume](GameParametersPanel& panel) {
            panel.Construct(switcher, rig, world, world, world, &volume);
            panel.TargetScreen = &target;
        });
    }
    GameParametersPanel& StartPanel() { return StartPanel(GameParametersPanel::CreatePrefab()); }
    float MixerDecibels() const
    {
        // Starting from 1 keeps a value that was never written apart from the 0 the parameter is
        // exposed with.
        float decibels = 1.0f;
        mixer->GetFloat(TextConstants::VolumeMixerParameter, decibels);
        return decibels;
    }

    FakeViewRange viewRange;
    FakeCameraRig rig;
    WorldLog world;
    ui::ScreenSwitcher switcher;
    std::vector<std::string> screenLog;
    // Has to follow screenLog, which it receives on construction and writes its screen events
    // into.
    uitest::ProbeScreen target {"Settings", screenLog};
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Main");
};

TEST_F(GameParametersPanelTest, TheStartMovesTheCameraAndTheRangeToTheMiddleAndShowsTheLimits)
{
    GameParametersPanel& panel = StartPanel();

    // The middle of 2 to 22 is 2 + 20 * 0.5 = 12, and of 1 to 5 it is 1 + 4 * 0.5 = 3. Limits are
    // shown without decimals, current values with one.
    EXPECT_FLOAT_EQ(rig.distance, 12.0f);
    EXPECT_FLOAT_EQ(panel.DistanceSlider->value(), 0.5f);
    EXPECT_EQ(panel.DistanceMinText->text(), "2");
    EXPECT_EQ(panel.DistanceMaxText->text(), "22");
    EXPECT_EQ(panel.DistanceText->text(), "12.0");
    EXPECT_FLOAT_EQ(viewRange.range, 3.0f);
    EXPECT_FLOAT_EQ(panel.RangeSlider->value(), 0.5f);
    EXPECT_EQ(panel.RangeMinText->text(), "1");
    EXPECT_EQ(panel.RangeMaxText->text(), "5");
    EXPECT_EQ(panel.RangeText->text(), "3.0");
}

TEST_F(GameParametersPanelTest, TheCameraMovesEvenWhenTheSliderAlreadyStoodInTheMiddle)
{
    engine::GameObject& prefab = GameParametersPanel::CreatePrefab();
    // With the slider already at 0.5, moving it to the middle changes nothing and would notify
    // nobody. The panel therefore cannot rely on the slider's change event to move the camera.
    prefab.GetComponent<GameParametersPanel>()->DistanceSlider->SetValueWithoutNotify(0.5f);

    StartPanel(prefab);

    // Exactly one call: zero would mean the camera stayed at 5, two that the slider repeated the
    // panel's own call.
    EXPECT_EQ(rig.setCalls, 1);
    EXPECT_FLOAT_EQ(rig.distance, 12.0f);
}

TEST_F(GameParametersPanelTest, TheSlidersMoveTheCameraAndTheRange)
{
    GameParametersPanel& panel = StartPanel();

    Click(settingstest::PointIn(*panel.DistanceSlider, 0.25f));
    // A quarter of the track is 2 + 20 * 0.25 = 7. The tolerance allows for the slider value being
    // derived from a pointer position.
    EXPECT_NEAR(rig.distance, 7.0f, 0.01f);
    EXPECT_EQ(panel.DistanceText->text(), "7.0");

    Click(settingstest::PointIn(*panel.RangeSlider, 0.75f));
    // Three quarters of the track is 1 + 4 * 0.75 = 4.
    EXPECT_NEAR(viewRange.range, 4.0f, 0.01f);
    EXPECT_EQ(panel.RangeText->text(), "4.0");
}

TEST_F(GameParametersPanelTest, AChangeMadeInTheWorldIsShownWithoutBeingSentBack)
{
    GameParametersPanel& panel = StartPanel();
    // Taken after the start, which has already set the distance once.
    const int calls = rig.setCalls;

    // The player zooms with the mouse wheel: the rig moves by itself.
    rig.distance = 17.0f;
    // The field was written directly, bypassing SetDistance, so any further count would come from
    // the panel answering the event.
    rig.changed.Raise();
    viewRange.range = 2.0f;
    viewRange.changed.Raise();

    // (17 - 2) / 20 = 0.75 for the distance and (2 - 1) / 4 = 0.25 for the range.
    EXPECT_FLOAT_EQ(panel.DistanceSlider->value(), 0.75f);
    EXPECT_EQ(panel.DistanceText->text(), "17.0");
    EXPECT_FLOAT_EQ(panel.RangeSlider->value(), 0.25f);
    EXPECT_EQ(panel.RangeText->text(), "2.0");
    EXPECT_EQ(rig.setCalls, calls);
}

TEST_F(GameParametersPanelTest, WithoutAViewRangeTheRangePartsStayUnset)
{
    // Has to happen before the panel is constructed with the rig.
    rig.viewRange = nullptr;
    GameParametersPanel& panel = StartPanel();

    Click(settingstest::PointIn(*panel.RangeSlider, 0.9f));

    // Still the initial 2 and not 3, so the move to the middle is skipped as well as the click.
    EXPECT_FLOAT_EQ(viewRange.range, 2.0f);
    EXPECT_EQ(panel.RangeText->text(), "");
}

TEST_F(GameParametersPanelTest, TheVolumeSliderShowsAndSetsTheStoredVolume)
{
    // Stored before the start, so the slider's first value has to come from the preference.
    PlayerPrefs::SetFloat(TextConstants::VolumePrefKey, 0.3f);
    GameParametersPanel& panel = StartPanel();
    EXPECT_FLOAT_EQ(panel.VolumeSlider->value(), 0.3f);

    Click(settingstest::PointIn(*panel.VolumeSlider, 0.5f));

    EXPECT_NEAR(foundation::SoundVolumeSetting::Volume(), 0.5f, 0.005f);
    // Half volume corresponds to 20 * log10(0.5), about -6.02 decibels.
    EXPECT_NEAR(MixerDecibels(), -6.02f, 0.1f);

    Restart();
    // Wipes the value left in the mixer, which survives the restart as a member of the fixture.
    // The decibels checked below must then come from applying the stored volume again.
    mixer->ClearFloat(TextConstants::VolumeMixerParameter);
    // Compared with the stored volume and not with 0.5, because the click only landed close to the
    // middle.
    EXPECT_FLOAT_EQ(StartPanel().VolumeSlider->value(), foundation::SoundVolumeSetting::Volume());
    EXPECT_NEAR(MixerDecibels(), -6.02f, 0.1f);
}

TEST_F(GameParametersPanelTest, TheViewSwitchesStoreTheViewPreferences)
{
    PlayerPrefs::SetInt(TextConstants::ViewPrefKeyB, 1);
    int changes = 0;
    // Subscribed before the panel starts, so a panel that wrote its initial toggle states back
    // would be counted.
    engine::Subscription changed = ui::ViewPreferences::Changed().Add([&changes] { ++changes; });
    GameParametersPanel& panel = StartPanel();
    EXPECT_FALSE(panel.ViewToggleA->isOn());
    EXPECT_TRUE(panel.ViewToggleB->isOn());
    EXPECT_EQ(changes, 0);

    // The first click turns A on and the second turns B off, so both directions of a toggle are
    // covered.
    Click(*panel.ViewToggleA);
    Click(*panel.ViewToggleB);

    EXPECT_TRUE(ui::ViewPreferences::CameraFlagA());
    EXPECT_FALSE(ui::ViewPreferences::CameraFlagB());
    EXPECT_EQ(changes, 2);
    // Stored the same value again: nothing changes, nothing is raised.
    ui::ViewPreferences::SetCameraFlagA(true);
    EXPECT_EQ(changes, 2);
    // Ends the subscription before the restart, so the count stays limited to the part above.
    changed.Reset();

    Restart();
    GameParametersPanel& again = StartPanel();
    EXPECT_TRUE(again.ViewToggleA->isOn());
    EXPECT_FALSE(again.ViewToggleB->isOn());
}

TEST_F(GameParametersPanelTest, ATypedDateSetsTheClockAndOneThatDoesNotParseIsLogged)
{
    GameParametersPanel& panel = StartPanel();

    Type(*panel.DateField, "2031-02-03 04:05");
    EXPECT_EQ(world.calls, std::vector<std::string> {"date 2031-02-03 04:05"});

    engine::LogCapture log;
    // The field still holds the first date. Emptying it makes "next tuesday" the whole text that
    // is parsed and quoted in the warning.
    panel.DateField->SetText({});
    Type(*panel.DateField, "next tuesday");
    // The size is still 1: text that cannot be read must not reach the clock.
    EXPECT_EQ(world.calls.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string(TextConstants::DateUnreadableLog) + "next tuesday"));
}

TEST_F(GameParametersPanelTest, TheSeasonDropdownOverridesTheSeasonAndMovesTheClock)
{
    GameParametersPanel& panel = StartPanel();
    ASSERT_TRUE(panel.SeasonDropdown);
    const std::string year = std::to_string(DateTime::CurrentYear());

    // Option 0 is the automatic entry, so option 3 stands for season 3 - 1 = 2. The override comes
    // first, followed by the date within that season at noon.
    panel.SeasonDropdown->SetValue(3);
    EXPECT_EQ(world.calls, (std::vector<std::string> {"season 2", "date " + year + "-10-15 12:00"}));
    EXPECT_EQ(panel.DateField->text(), year + "-10-15 12:00");

    world.calls.clear();
    // Going back to automatic only clears the override; no date is sent, so the clock stays where
    // it was put.
    panel.SeasonDropdown->SetValue(0);
    EXPECT_EQ(world.calls, std::vector<std::string> {"season cleared"});
}

TEST_F(GameParametersPanelTest, TheWeatherDropdownForcesAKindOrGivesTheWeatherBack)
{
    GameParametersPanel& panel = StartPanel();
    ASSERT_TRUE(panel.WeatherDropdown);
    struct Case {
        int index;
        std::string call;
    };
    // The kind is the option index minus one, with option 0 kept for giving the weather back.
    // Every forced kind is sent with the value 2.
    const Case cases[] = {
        {1, "weather 0 at 2"},
        {2, "weather 1 at 2"},
        {3, "weather 2 at 2"},
        {4, "weather 3 at 2"},
        {0, "weather cleared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Emptied for each case so that the comparison also rules out extra calls.
        world.calls.clear();
        panel.WeatherDropdown->SetValue(c.index);
        EXPECT_EQ(world.calls, std::vector<std::string> {c.call});
    }
    // Past the list: the dropdown has no such option, the handler falls back to kind 0.
    world.calls.clear();
    // Calls the handler directly because the dropdown itself cannot produce this index.
    panel.OnWeatherChosen(5);
    EXPECT_EQ(world.calls, std::vector<std::string> {"weather 0 at 2"});
}

TEST_F(GameParametersPanelTest, TheSeasonAndWeatherDropdownsAreCopiedBelowTheFirstDropdown)
{
    GameParametersPanel& panel = StartPanel();
    // The search includes inactive objects and takes the first match, so it finds the original
    // only as long as the copies come after it in the hierarchy.
    const auto& original = static_cast<const engine::RectTransform&>(
        panel.gameObject().GetComponentInChildren<engine::Dropdown>(true)->transform());
    const auto& season = static_cast<const engine::RectTransform&>(panel.SeasonDropdown->transform());
    const auto& weather = static_cast<const engine::RectTransform&>(panel.WeatherDropdown->transform());

    EXPECT_EQ(panel.SeasonDropdown->gameObject().name(), TextConstants::SeasonDropdownName);
    EXPECT_EQ(panel.WeatherDropdown->gameObject().name(), TextConstants::WeatherDropdownName);
    EXPECT_EQ(season.parent(), original.parent());
    // Each copy sits 70 lower than the one before: 70 below the original for the season, 140 for
    // the weather.
    EXPECT_FLOAT_EQ(season.anchoredPosition().y, original.anchoredPosition().y - 70.0f);
    EXPECT_FLOAT_EQ(weather.anchoredPosition().y, original.anchoredPosition().y - 140.0f);
    EXPECT_EQ(season.sizeDelta(), original.sizeDelta());
    EXPECT_TRUE(panel.SeasonDropdown->gameObject().activeInHierarchy());
    // The automatic entry plus four seasons makes 5, so season n is found at index n + 1 and
    // SeasonName3 at 4.
    ASSERT_EQ(panel.SeasonDropdown->options().size(), 5u);
    EXPECT_EQ(panel.SeasonDropdown->options()[0].text, TextConstants::SeasonAuto);
    EXPECT_EQ(panel.SeasonDropdown->options()[4].text, TextConstants::SeasonName3);
    EXPECT_EQ(panel.WeatherDropdown->options()[2].text, TextConstants::WeatherOption2);
    EXPECT_EQ(panel.SeasonDropdown->captionText()->text(), TextConstants::SeasonAuto);

    // Building again must not add copies: the count stays at the original plus two.
    panel.BuildDropdowns();
    EXPECT_EQ(panel.gameObject().GetComponentsInChildren<engine::Dropdown>(true).size(), 3u);
}

TEST_F(GameParametersPanelTest, WithoutADropdownToCopyTheChoicesAreLeftOutWithAWarning)
{
    engine::GameObject& prefab = GameParametersPanel::CreatePrefab();
    // Removed at once, so the dropdown is already missing when the panel is made from this prefab.
    engine::Object::DestroyImmediate(prefab.GetComponentInChildren<engine::Dropdown>(true)->gameObject());
    engine::LogCapture log;

    GameParametersPanel& panel = StartPanel(prefab);

    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TextConstants::DropdownTemplateMissing));
    EXPECT_FALSE(panel.SeasonDropdown);
    EXPECT_FALSE(panel.WeatherDropdown);
    // The flag stays false, since it stands for dropdowns that were really created.
    EXPECT_FALSE(panel.DropdownsBuilt);
}

TEST_F(GameParametersPanelTest, TheScreenButtonShowsItsScreen)
{
    GameParametersPanel& panel = StartPanel();

    Click(*panel.ScreenButton);

    EXPECT_EQ(switcher.Current(), &target);
    // A single entry shows that the screen was entered exactly once.
    EXPECT_EQ(screenLog, std::vector<std::string> {"Settings.Enter"});
}

TEST(DateTimeText, ReadsTheDateFormsAndRefusesTheRest)
{
    struct Case {
        std::string_view text;
        // An empty optional marks a text that must be refused.
        std::optional<DateTime> date;
    };
    // The accepted forms show what is optional: the time, the seconds, leading zeros and
    // surrounding spaces. Slashes can replace dashes, and a T can replace the space before the
    // time.
    const Case cases[] = {
        {"2024-04-15", DateTime {2024, 4, 15, 0, 0, 0}},
        {" 2024-04-15 12:30 ", DateTime {2024, 4, 15, 12, 30, 0}},
        {"2024/4/5T23:59:59", DateTime {2024, 4, 5, 23, 59, 59}},
        {"2024-02-29", DateTime {2024, 2, 29, 0, 0, 0}},
        {"2023-02-29", std::nullopt}, // not a leap year
        {"2024-13-01", std::nullopt}, // no 13th month
        {"0-01-01", std::nullopt}, // before year 1
        {"2024-04-15 24:00", std::nullopt}, // past the last hour
        {"2024-04-15 12:60", std::nullopt},
        {"2024-04-15 12", std::nullopt}, // an hour without minutes
        {"2024-04-15 12:30 pm", std::nullopt}, // trailing text
        {"99999-01-01", std::nullopt}, // five-digit year
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::TryParse(c.text), c.date);
    }
    // A round trip through Format with a three-digit year and single-digit parts. The seconds are
    // 0, in line with the form ending at the minutes that Format gives in the clock tests above.
    EXPECT_EQ(DateTime::TryParse(DateTime {987, 6, 5, 4, 3, 0}.Format()), (DateTime {987, 6, 5, 4, 3, 0}));
}

} // namespace
