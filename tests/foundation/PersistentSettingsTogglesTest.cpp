/*
 * Clicks through a start panel whose two toggles mirror one stored flag, and checks what reaches
 * the preferences, the scene list and the quit request. MakePanel stores a flag, builds the panel
 * and steps one frame; the tests then act on toggles and buttons and read the flag back through a
 * fresh load. Settings and quit request are static, so the fixture resets them around each test.
 */
#include "foundation/settings/PersistentSettingsToggles.h"

#include "engine/core/Scene.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "engine/ui/CreateUIObject.h"
#include "foundation/settings/PersistentSettings.h"

#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

namespace {

using engine::Toggle;
using foundation::PersistentSettings;
using foundation::PersistentSettingsToggles;

// The start panel with its two toggles, two buttons and the two objects the start swaps.
class PersistentSettingsTogglesTest : public ::testing::Test {
protected:
    // The order of registration matters if scenes are picked by index: "start" comes first and
    // "world", which the start button must lead to, second.
    PersistentSettingsTogglesTest()
    {
        m_player.scenes().AddBuildScene("start", [](engine::Scene&) { });
        m_player.scenes().AddBuildScene("world", [](engine::Scene&) { });
        engine::Application::ResetQuitRequest();
    }
    ~PersistentSettingsTogglesTest() override
    {
        PersistentSettings::SetInstance({});
        engine::Application::ResetQuitRequest();
    }

    // The flag is saved before the panel exists, so the panel's first frame can find it. The
    // references are filled in after AddComponent but before the step, so that frame also finds
    // toggles, buttons and objects in place.
    PersistentSettingsToggles& MakePanel(int storedFlag)
    {
        PersistentSettings::SetInstance({storedFlag});
        PersistentSettings::Save();
        engine::GameObject& panel = engine::CreateUIObject("StartPanel", nullptr);
        auto& toggles = panel.AddComponent<PersistentSettingsToggles>();
        toggles.firstToggle = engine::CreateUIObject("First", &panel.transform()).AddComponent<Toggle>();
        toggles.secondToggle = engine::CreateUIObject("Second", &panel.transform()).AddComponent<Toggle>();
        toggles.startButton = engine::CreateUIObject("Start", &panel.transform()).AddComponent<engine::Button>();
        toggles.quitButton = engine::CreateUIObject("Quit", &panel.transform()).AddComponent<engine::Button>();
        toggles.objectToSwitchOff = engine::GameObject::Create("Intro");
        engine::GameObject& loading = engine::GameObject::Create("Loading");
        // Starts switched off, so that a later active state proves the start button switched it
        // on.
        loading.SetActive(false);
        toggles.objectToSwitchOn = loading;
        m_player.Step(1.0f / 60.0f);
        return toggles;
    }

    // Loads before reading, which overwrites the static instance; the result is what was really
    // saved, not what the panel left in memory. It also means that a call changes the shared
    // instance.
    static int StoredFlag()
    {
        PersistentSettings::Load();
        return PersistentSettings::Instance().flag;
    }

    support::ScopedPersistentData m_data;
    engine::Player m_player;
};

// Setting the toggles from the flag may fire their change handlers; the stored value must come
// through that unchanged for both flags.
TEST_F(PersistentSettingsTogglesTest, ShowsTheStoredFlagWithoutWritingBack)
{
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        auto& panel = MakePanel(flag);
        EXPECT_EQ(panel.firstToggle->isOn(), flag == 0);
        EXPECT_EQ(panel.secondToggle->isOn(), flag != 0);
        EXPECT_EQ(StoredFlag(), flag);
    }
}

TEST_F(PersistentSettingsTogglesTest, ExactlyOneToggleStaysOnAndTheFlagFollowsTheSecond)
{
    auto& panel = MakePanel(0);

    // Switching one toggle off must switch the other on, so there is no state with both off. The
    // flag is 1 while the second is on: off for the first gives 1, off for the second gives 0.
    panel.firstToggle->SetIsOn(false);
    EXPECT_TRUE(panel.secondToggle->isOn());
    EXPECT_EQ(StoredFlag(), 1);

    panel.secondToggle->SetIsOn(false);
    EXPECT_TRUE(panel.firstToggle->isOn());
    EXPECT_EQ(StoredFlag(), 0);

    panel.secondToggle->SetIsOn(true);
    EXPECT_FALSE(panel.firstToggle->isOn());
    EXPECT_EQ(StoredFlag(), 1);
}

TEST_F(PersistentSettingsTogglesTest, StartSwapsTheObjectsAndLoadsTheGameScene)
{
    auto& panel = MakePanel(0);
    panel.startButton->onClick.Invoke();
    EXPECT_FALSE(panel.objectToSwitchOff->activeSelf());
    EXPECT_TRUE(panel.objectToSwitchOn->activeSelf());
    // The object swap shows right after the click; the scene change is checked only after a
    // further frame.
    m_player.Step(1.0f / 60.0f);
    EXPECT_EQ(m_player.scenes().GetActiveScene().name(), "world");
}

TEST_F(PersistentSettingsTogglesTest, QuitButtonQuits)
{
    auto& panel = MakePanel(0);
    panel.quitButton->onClick.Invoke();
    EXPECT_TRUE(engine::Application::quitRequested());
}

} // namespace
