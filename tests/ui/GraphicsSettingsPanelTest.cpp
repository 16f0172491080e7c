/*
 * Checks the graphics panel together with the quality setting behind it: four toggles, their
 * stored preference keys, and the effects on two scene objects, shadow quality and LOD bias. A
 * test stores preferences if it needs them, builds scene and panel with StartClient, clicks
 * toggles, then reads back the toggles, the preferences and the engine state. StartClient also
 * sets the scenery and detail pointers, so they are valid to use after that call. QualitySettings
 * outlives a single test, so the fixture remembers its shadow and LOD values and puts them back.
 */
#include "ui/panels/GraphicsSettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Toggle.h"
#include "foundation/placement/ActivationTarget.h"
#include "foundation/settings/GraphicsQualitySetting.h"
#include "foundation/settings/TextConstantsQuality.h"
#include "ui/TextConstantsSettings.h"

#include "tests/ui/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

using engine::PlayerPrefs;
using engine::QualitySettings;
using engine::ShadowQuality;
using foundation::GraphicsQualitySetting;
using ui::GraphicsSettingsPanel;

// Same order as ToggleA to ToggleD, so an index means the same switch in Stored and in
// ShownStates.
constexpr std::array<std::string_view, 4> kKeys {TextConstants::OptionPrefKey1, TextConstants::OptionPrefKey2,
    TextConstants::OptionPrefKey3, TextConstants::OptionPrefKey4};

// The quality setting as the client starts it (a scenery object in the registry, a detail object
// in its list), and the graphics panel on it.
class GraphicsSettingsPanelTest : public settingstest::SettingsScene {
protected:
    ~GraphicsSettingsPanelTest() override
    {
        // The session goes before the values are restored, so nothing that runs during its
        // teardown can overwrite them.
        session.reset();
        QualitySettings::SetShadows(m_shadows);
        QualitySettings::SetLodBias(m_lodBias);
    }

    GraphicsSettingsPanel& StartClient()
    {
        scenery = &engine::GameObject::Create("Trees");
        scenery->AddComponent<foundation::ActivationTarget>();
        detail = &engine::GameObject::Create("Grass");
        auto& quality = engine::GameObject::Create("Quality").AddComponent<GraphicsQualitySetting>();
        // Added before Frame, so the setting already has the detail object when it starts; the
        // tests expect a switched-off object to be inactive as soon as StartClient returns.
        quality.objectList.emplace_back(&detail->transform());
        Frame();
        return Show<GraphicsSettingsPanel>(GraphicsSettingsPanel::CreatePrefab(),
            [&quality](GraphicsSettingsPanel& panel) { panel.Construct(&quality); });
    }
    static std::array<bool, 4> ShownStates(const GraphicsSettingsPanel& panel)
    {
        return {panel.ToggleA->isOn(), panel.ToggleB->isOn(), panel.ToggleC->isOn(), panel.ToggleD->isOn()};
    }
    // Reads the four keys with -99 as the fallback, which tells a key that was not written apart
    // from one stored as 0.
    static std::array<int, 4> Stored()
    {
        std::array<int, 4> values {};
        for (size_t i = 0; i < kKeys.size(); ++i)
            values[i] = PlayerPrefs::GetInt(kKeys[i], -99);
        return values;
    }

    engine::GameObject* scenery = nullptr;
    engine::GameObject* detail = nullptr;

private:
    // These initialisers run while the fixture is built, before a test body can change the
    // settings.
    ShadowQuality m_shadows = QualitySettings::shadows();
    float m_lodBias = QualitySettings::lodBias();
};

TEST_F(GraphicsSettingsPanelTest, ShowsTheStoredSwitchesWithoutWritingThem)
{
    PlayerPrefs::SetInt(TextConstants::OptionPrefKey1, 1);
    // 5 must show as on, while -1 and the absent second key show as off. The values stay as they
    // are and are not rewritten to 1 or 0.
    PlayerPrefs::SetInt(TextConstants::OptionPrefKey3, 5);
    PlayerPrefs::SetInt(TextConstants::OptionPrefKey4, -1);

    GraphicsSettingsPanel& panel = StartClient();

    EXPECT_EQ(ShownStates(panel), (std::array<bool, 4> {true, false, true, false}));
    EXPECT_EQ(Stored(), (std::array<int, 4> {1, -99, 5, -1}));
}

TEST_F(GraphicsSettingsPanelTest, EachClickWritesItsSwitchAndAppliesAllFour)
{
    GraphicsSettingsPanel& panel = StartClient();
    // With no stored keys both objects start inactive, so finding them active later proves that a
    // click did it.
    ASSERT_FALSE(scenery->activeSelf());
    ASSERT_FALSE(detail->activeSelf());

    Click(*panel.ToggleA);
    EXPECT_EQ(Stored(), (std::array<int, 4> {1, -99, -99, -99}));
    EXPECT_TRUE(scenery->activeSelf());

    Click(*panel.ToggleB);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    Click(*panel.ToggleC);
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.25f);
    Click(*panel.ToggleD);
    EXPECT_TRUE(detail->activeSelf());
    EXPECT_EQ(Stored(), (std::array<int, 4> {1, 1, 1, 1}));

    // A second click stores 0 instead of removing the key, so Stored gives 0 here and not -99.
    // Shadows go back from All to Disable and the bias from 0.25 to 1.0.
    Click(*panel.ToggleB);
    Click(*panel.ToggleC);
    EXPECT_EQ(Stored(), (std::array<int, 4> {1, 0, 0, 1}));
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 1.0f);
    EXPECT_FALSE(panel.FlagB);
    EXPECT_FALSE(panel.FlagA);
}

TEST_F(GraphicsSettingsPanelTest, TheFourthSwitchIsLogged)
{
    GraphicsSettingsPanel& panel = StartClient();
    engine::LogCapture log;

    Click(*panel.ToggleD);

    EXPECT_EQ(log.Messages(engine::LogType::Info),
        std::vector<std::string> {std::string(TextConstants::GraphicsToggleLogPrefix) + "true"});
}

TEST_F(GraphicsSettingsPanelTest, SwitchesChangedInThePanelApplyAgainAfterARestart)
{
    GraphicsSettingsPanel& first = StartClient();
    Click(*first.ToggleA);
    Click(*first.ToggleD);
    // HardOnly is neither of the second toggle's results, All and Disable. Reading Disable after
    // the restart therefore proves that start-up applied the switch.
    QualitySettings::SetShadows(ShadowQuality::HardOnly);

    Restart();
    GraphicsSettingsPanel& panel = StartClient();

    EXPECT_TRUE(scenery->activeSelf());
    EXPECT_TRUE(detail->activeSelf());
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_EQ(ShownStates(panel), (std::array<bool, 4> {true, false, false, true}));
}

TEST_F(GraphicsSettingsPanelTest, WithoutAQualitySettingTheChangeIsStoredAndTheFaultLogged)
{
    // Construct is not called, so the panel has no quality setting to apply the change to.
    auto& panel = Show<GraphicsSettingsPanel>(GraphicsSettingsPanel::CreatePrefab());
    engine::LogCapture log;

    Click(*panel.ToggleB);

    EXPECT_EQ(PlayerPrefs::GetInt(TextConstants::OptionPrefKey2), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::GraphicsQualityMissingLog));
}

} // namespace
