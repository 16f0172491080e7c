/*
 * Runs the client's startup steps against temporary folders and checks which configuration record
 * wins, what is stored, and when the start is refused. The steps leave their results in static
 * state, the current configuration and the settings, which the tests read and the fixture clears
 * afterwards. The last test goes on from there into the scenes: it shows the start panel and
 * follows its button to the client scene, with a fake server to connect to.
 */
#include "app/ClientScene.h"
#include "app/SceneAssets.h"
#include "app/StartScene.h"
#include "app/StartupSteps.h"
#include "app/TextConstantsApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/settings/PersistentSettings.h"
#include "foundation/settings/PersistentSettingsToggles.h"
#include "foundation/settings/TextConstantsSettings.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class StartupStepsTest : public ::testing::Test {
protected:
    // The temporary folder is a member and so exists before this body runs. It starts without a
    // configuration record, so a test that does not call Ship runs without a shipped one.
    StartupStepsTest() { engine::Application::SetDataPath(dataFolder.path()); }
    ~StartupStepsTest() override
    {
        // The data path, the configuration and the settings are all static; left as they are, they
        // would carry over into the next test in the same process.
        engine::Application::SetDataPath({});
        foundation::ClientConfig::ClearCurrentForTests();
        foundation::PersistentSettings::SetInstance({});
    }

    // The record shipped with the build, in this test's data folder.
    void Ship(const std::string& text)
    {
        const fs::path folder = dataFolder.path() / "Resources" / "config";
        fs::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the record is
        // complete on disk before the startup steps read it.
        std::ofstream(folder / "client_config.json") << text;
    }

    support::ScopedPersistentData data;
    support::TempDirectory dataFolder;
    support::TempDirectory work;
    engine::LogCapture log;
    std::string error;
};

TEST_F(StartupStepsTest, WithoutAConfigurationFileTheShippedRecordIsReadAndTheSettingsLoaded)
{
    Ship(R"({"serverAddress": "ws://127.0.0.1:4000/", "scramblingKeyText": "shipped-key"})");

    ASSERT_TRUE(app::StartupSteps::Run(std::nullopt, error)) << error;

    ASSERT_NE(foundation::ClientConfig::Current(), nullptr);
    EXPECT_EQ(foundation::ClientConfig::Current()->serverAddress, "ws://127.0.0.1:4000/");
    EXPECT_EQ(foundation::ClientConfig::Current()->scramblingKeyText, "shipped-key");
    // The first start stores the default settings record.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(TextConstants::SettingsPrefKey));
    EXPECT_EQ(foundation::PersistentSettings::Instance().flag, 0);
}

// Both records exist and differ in the port, 4000 shipped and 5000 given, so the address shows
// which one was used.
TEST_F(StartupStepsTest, TheCommandLinesRecordTakesThePlaceOfTheShippedOne)
{
    Ship(R"({"serverAddress": "ws://127.0.0.1:4000/"})");
    const fs::path given = work.path() / "given.json";
    std::ofstream(given) << R"({"serverAddress": "ws://127.0.0.1:5000/"})";
    // Stored before the run, with a value other than the default of 0, so that a 1 afterwards can
    // only come from the stored record.
    engine::PlayerPrefs::SetString(TextConstants::SettingsPrefKey, R"({"flag": 1})");

    ASSERT_TRUE(app::StartupSteps::Run(given, error)) << error;

    EXPECT_EQ(foundation::ClientConfig::Current()->serverAddress, "ws://127.0.0.1:5000/");
    EXPECT_EQ(foundation::PersistentSettings::Instance().flag, 1) << "the stored settings record is read";
}

// Covers two ways to fail: no record at all, where the message must point to the command-line
// option, and a record that has a key but no server address.
TEST_F(StartupStepsTest, AMissingOrServerlessShippedRecordStopsTheStart)
{
    EXPECT_FALSE(app::StartupSteps::Run(std::nullopt, error));
    EXPECT_NE(error.find("--config"), std::string::npos) << error;

    Ship(R"({"scramblingKeyText": "no server"})");
    // Without this the message of the first failure would satisfy the last check.
    error.clear();
    EXPECT_FALSE(app::StartupSteps::Run(std::nullopt, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(StartupStepsTest, TheRecordShippedWithTheDemoContentNamesAServer)
{
    // Replaces the fixture's empty folder with the demo content in the source tree; the destructor
    // resets the path here too.
    engine::Application::SetDataPath(fs::path(CLIENT_SOURCE_DIR) / "content" / "demo");

    ASSERT_TRUE(app::StartupSteps::Run(std::nullopt, error)) << error;
    EXPECT_TRUE(foundation::ClientConfig::Current()->serverAddress.starts_with("ws://"));
    EXPECT_FALSE(foundation::ClientConfig::Current()->scramblingKeyText.empty());
}

// The start scene comes first: its panel shows the stored choice, and its start button loads the
// client scene.
TEST_F(StartupStepsTest, TheStartPanelShowsTheStoredChoiceAndStartLoadsTheClientScene)
{
    // A game server for the client scene to connect to.
    support::FakeGameServer server;
    std::ofstream(work.path() / "config.json") << server.ClientConfigText();
    engine::PlayerPrefs::SetString(TextConstants::SettingsPrefKey, R"({"flag": 1})");
    // The configuration and the settings have to be loaded first, since the panel and the client
    // scene below depend on them.
    ASSERT_TRUE(app::StartupSteps::Run(work.path() / "config.json", error)) << error;
    engine::Player player;
    app::SceneAssets assets = app::SceneAssets::Build();
    // The order of these two calls decides the build indexes: the start scene gets 0 and the
    // client scene 1.
    const int start = app::AddStartScene(player.scenes());
    const int client = app::AddClientScene(player.scenes(), assets);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(client, 1) << "the start button loads build index 1";
    player.scenes().LoadScene(start);
    // A load is just requested by LoadScene and takes effect here, so the panel cannot be found
    // before this call.
    player.scenes().ApplyPendingLoad();
    player.Step(1.0f / 60.0f);

    auto* panel = engine::GameObject::Find(std::string(TextConstants::StartPanelName));
    ASSERT_NE(panel, nullptr);
    auto* toggles = panel->GetComponent<foundation::PersistentSettingsToggles>();
    ASSERT_NE(toggles, nullptr);
    // The stored flag of 1 selects the second toggle; the default of 0 would not tell a stored
    // choice from a fresh start.
    EXPECT_FALSE(toggles->firstToggle->isOn());
    EXPECT_TRUE(toggles->secondToggle->isOn());

    // Calls the button's listeners directly, without pointer input. The load they request is again
    // pending until it is applied.
    toggles->startButton->onClick.Invoke();
    player.scenes().ApplyPendingLoad();
    EXPECT_EQ(player.scenes().GetActiveScene().name(), TextConstants::ClientSceneName);
    EXPECT_NE(app::ClientContainer(player.scenes()), nullptr);
    EXPECT_TRUE(server.WaitForConnections(1));
    // Unloads the scenes while the assets, the player and the server still exist; those locals are
    // destroyed when the test returns.
    player.scenes().UnloadAll();
}

} // namespace
