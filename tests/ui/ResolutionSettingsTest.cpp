/*
 * Checks the settings panel that lists the display's modes of about 60 Hz and applies a chosen
 * size and window mode. A test sets the modes through StartPanel, works the dropdown, the toggle
 * and the Apply button, and then reads the result from Screen. Screen is shared state, so the
 * fixture saves the mode list and restores it at the end. The tests rely on the scene starting
 * windowed at 800 x 600.
 */
#include "ui/model/ResolutionSettings.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "ui/TextConstantsSettings.h"

#include "tests/ui/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FullScreenMode;
using engine::Resolution;
using engine::Screen;
using ui::ResolutionSettings;

// The resolution panel over a display whose modes each test sets; the display's modes are put
// back afterwards.
class ResolutionSettingsTest : public settingstest::SettingsScene {
protected:
    ~ResolutionSettingsTest() override { Screen::SetResolutions(m_modes); }

    // The modes have to be in place before the panel is shown, because it fills its list from them
    // when it starts.
    ResolutionSettings& StartPanel(std::vector<Resolution> modes)
    {
        Screen::SetResolutions(std::move(modes));
        return Show<ResolutionSettings>(ResolutionSettings::CreatePrefab());
    }
    static std::vector<std::string> Options(const ResolutionSettings& panel)
    {
        std::vector<std::string> texts;
        for (const auto& option : panel.ResolutionDropdown->options())
            texts.push_back(option.text);
        return texts;
    }

private:
    // Initialised while the fixture is being constructed, before a test can replace the list.
    std::vector<Resolution> m_modes = Screen::resolutions();
};

TEST_F(ResolutionSettingsTest, ListsTheSixtyHertzModesAndSelectsTheCurrentSize)
{
    ResolutionSettings& panel
        = StartPanel({{640, 480, 60}, {800, 600, 75}, {800, 600, 60}, {1920, 1080, 60}, {1920, 1080, 144}});

    EXPECT_EQ(Options(panel), (std::vector<std::string> {"640 x 480", "800 x 600", "1920 x 1080"}));
    // The index counts the filtered list: the 800 x 600 mode at 60 Hz is third among the display's
    // modes but second among the options.
    EXPECT_EQ(panel.ResolutionDropdown->value(), 1);
    EXPECT_FALSE(panel.FullScreenToggle->isOn());
    EXPECT_EQ(panel.RefreshRate, 60);
}

TEST_F(ResolutionSettingsTest, ModesWhoseRateRoundsToSixtyHertzAppearWithTheSizeAsTheirLabel)
{
    // The display reports rates as ratios; a rate counts when it rounds to 60.
    ResolutionSettings& panel = StartPanel({
        {1024, 768, {60000, 1001}}, // 59.94 Hz
        {1024, 768, {60, 1}},
        {800, 600, {119, 2}}, // 59.5 Hz: the lowest rate that rounds to 60
        {640, 480, {121, 2}}, // 60.5 Hz: rounds to 61
        {1280, 720, {5949, 100}}, // 59.49 Hz: rounds to 59
    });

    // The list is ordered by size, not as reported: 800 x 600 comes first though it was given
    // third. The two 1024 x 768 modes differ in rate, so both stay, with equal labels.
    EXPECT_EQ(Options(panel), (std::vector<std::string> {"800 x 600", "1024 x 768", "1024 x 768"}));
    ASSERT_EQ(panel.Resolutions.size(), 3u);
    // Of two equal sizes the lower rate comes first, so index 1 is the mode of 59.94 Hz.
    EXPECT_DOUBLE_EQ(panel.Resolutions[1].refreshRateRatio.value(), 60000.0 / 1001.0) << "the rate is kept as it was reported";
    EXPECT_EQ(panel.ResolutionDropdown->value(), 0);
}

TEST_F(ResolutionSettingsTest, ApplySetsTheChosenSizeInTheChosenMode)
{
    ResolutionSettings& panel = StartPanel({{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}});

    panel.ResolutionDropdown->SetValue(2);
    // The toggle starts off, so this click asks for full screen and the click further down returns
    // to windowed.
    Click(*panel.FullScreenToggle);
    Click(*panel.ApplyButton);

    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);

    Click(*panel.FullScreenToggle);
    panel.ResolutionDropdown->SetValue(1);
    Click(*panel.ApplyButton);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
}

TEST_F(ResolutionSettingsTest, WithoutSixtyHertzModesTheListIsEmptyAndApplyChangesNothing)
{
    ResolutionSettings& panel = StartPanel({{800, 600, 75}, {1920, 1080, 144}});
    ASSERT_TRUE(panel.Resolutions.empty());
    // Created after the panel has started, so the warning found below comes from the click.
    engine::LogCapture log;

    Click(*panel.ApplyButton);

    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TextConstants::ResolutionIndexInvalidLog));
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
}

TEST_F(ResolutionSettingsTest, AnIndexOutsideTheListIsLoggedAndChangesNothing)
{
    ResolutionSettings& panel = StartPanel({{1280, 720, 60}});
    // The list changed under the dropdown: its second option has no resolution any more.
    panel.ResolutionDropdown->AddOptions(std::vector<std::string> {"stale"});
    // Index 1 is valid for the dropdown, which now has two options, but lies one past the end of
    // the single resolution.
    panel.ResolutionDropdown->SetValue(1);
    engine::LogCapture log;

    Click(*panel.ApplyButton);

    // The rejected index follows the message text directly.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string(TextConstants::ResolutionIndexInvalidLog) + "1"));
    EXPECT_EQ(Screen::width(), 800);
}

} // namespace
