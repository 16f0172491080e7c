#include "app/ClientScene.h"
#include "app/CoroutineHost.h"
#include "app/ModeFlag.h"
#include "app/SceneAssets.h"
#include "app/TextConstantsApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "engine/render/QualitySettings.h"
#include "foundation/ByteCache.h"
#include "foundation/ClientConfig.h"
#include "foundation/ContentAddresses.h"
#include "foundation/ContentDownloader.h"
#include "foundation/DeferredPrefabSpawner.h"
#include "foundation/DiskSpaceInfo.h"
#include "foundation/IByteDownloader.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/ILogSink.h"
#include "foundation/IPrefabInstantiator.h"
#include "foundation/IPrefabSource.h"
#include "foundation/IRemoteImageLoader.h"
#include "foundation/LaunchOptions.h"
#include "foundation/TextSubstitutionTable.h"
#include "net/BattleRequestGate.h"
#include "net/CommandMenuEvents.h"
#include "net/ErrorNoticePresenter.h"
#include "net/FilteredTrafficLogger.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/IScreenNavigator.h"
#include "net/MessageDispatcher.h"
#include "net/PlayerSession.h"
#include "net/ServerConnection.h"
#include "net/TrafficLogger.h"
#include "tests/support/ScopedPersistentData.h"
#include "ui/DialogService.h"
#include "ui/DialogSettings.h"
#include "ui/NoticePopup.h"
#include "ui/ScreenSwitcher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ClientSceneTest : public ::testing::Test {
protected:
    ClientSceneTest()
    {
        foundation::ClientConfig config;
        config.serverAddress = "ws://127.0.0.1:9/";
        foundation::ClientConfig::SetCurrent(config);
    }
    ~ClientSceneTest() override { foundation::ClientConfig::ClearCurrentForTests(); }

    // Loads the client scene with the given installer fields; the log capture sees the installers.
    engine::Container& Load(app::GameInstaller::Fields fields = {})
    {
        // Nothing listens on this port, and the first frames end before a fetch could fail.
        assets.contentAddresses.manifestUrl = "http://127.0.0.1:9/manifest";
        assets.contentAddresses.contentBaseUrl = "http://127.0.0.1:9/";
        const int index = app::AddClientScene(player.scenes(), assets, fields);
        player.scenes().LoadScene(index);
        player.scenes().ApplyPendingLoad();
        engine::Container* container = app::ClientContainer(player.scenes());
        EXPECT_NE(container, nullptr);
        return *container;
    }

    support::ScopedPersistentData data;
    engine::LogCapture log;
    engine::Player player;
    app::SceneAssets assets = app::SceneAssets::Build();
};

template<typename... T>
void ExpectResolvable(engine::Container& container)
{
    auto check = [&]<typename U>() {
        SCOPED_TRACE(typeid(U).name());
        EXPECT_TRUE(container.HasBinding<U>());
        EXPECT_NO_THROW((void)container.Resolve<U>());
    };
    (check.template operator()<T>(), ...);
}

TEST_F(ClientSceneTest, EveryBindingResolvesAndFramesRunWithoutErrors)
{
    engine::QualitySettings::SetVSyncCount(1);
    engine::Application::SetTargetFrameRate(30);
    engine::Container& container = Load();

    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    ExpectResolvable<foundation::ILogSink, net::ServerConnection, app::ModeFlag, foundation::TextSubstitutionTable,
        net::MessageDispatcher, net::ErrorNoticePresenter, app::CoroutineHost, foundation::IByteDownloader,
        foundation::IRemoteImageLoader, foundation::IByteCache, net::CommandMenuEvents, net::PlayerSession,
        net::BattleRequestGate, net::FilteredTrafficLogger, net::TrafficLogger, foundation::LaunchOptions,
        ui::ScreenSwitcher, net::IScreenNavigator, ui::DialogSettings, ui::NoticePopup, net::INoticePopup,
        ui::DialogService, foundation::IDialogPresenter, net::IDialogService, foundation::ContentAddresses,
        foundation::DiskSpaceInfo, foundation::ContentDownloader, foundation::IPrefabSource,
        foundation::IPrefabInstantiator, foundation::DeferredPrefabSpawner>(container);

    // The panels and the settings come from the scene's own objects, not copies.
    EXPECT_EQ(&container.Resolve<ui::DialogSettings>(), &assets.dialogSettings);
    EXPECT_EQ(&container.Resolve<net::INoticePopup>(), static_cast<net::INoticePopup*>(&container.Resolve<ui::NoticePopup>()));
    EXPECT_EQ(&container.Resolve<foundation::IDialogPresenter>(),
        static_cast<foundation::IDialogPresenter*>(&container.Resolve<ui::DialogService>()));
    EXPECT_EQ(container.Resolve<app::ModeFlag>().value, 2);
    EXPECT_FALSE(container.Resolve<app::ModeFlag>().IsLowMode());

    // The connection's tick is what delivers received messages, so it must be in the tick list.
    const auto tickables = container.ResolveAll<engine::ITickable>();
    auto* connection = static_cast<engine::ITickable*>(&container.Resolve<net::ServerConnection>());
    EXPECT_NE(std::find(tickables.begin(), tickables.end(), connection), tickables.end());

    player.StepFrames(5, 1.0f / 60.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << (log.Messages(engine::LogType::Error).empty()
            ? std::string()
            : log.Messages(engine::LogType::Error).front());
}

TEST_F(ClientSceneTest, BoardChoiceSetsLaunchFlagZero)
{
    struct Case {
        const char* name;
        bool useBoardScene;
        bool prefabAssigned;
        bool flag0;
        size_t errors;
    };
    const Case cases[] = {
        {"off, prefab ignored", false, true, false, 0},
        {"on, prefab missing", true, false, false, 1},
        {"on, prefab assigned", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        app::GameInstaller::Fields fields;
        fields.useBoardScene = c.useBoardScene;
        fields.launchFlag2 = true;
        if (c.prefabAssigned)
            fields.boardControllerPrefab = &engine::GameObject::CreatePrefab("BoardController");
        engine::Container& container = Load(fields);
        const auto& options = container.Resolve<foundation::LaunchOptions>();
        EXPECT_EQ(options.Flag0(), c.flag0);
        EXPECT_TRUE(options.Flag1());
        EXPECT_TRUE(options.Flag2());
        EXPECT_FALSE(options.Flag3());
        EXPECT_TRUE(options.Flag4());
        EXPECT_EQ(log.Count(engine::LogType::Error), c.errors);
        EXPECT_EQ(log.Contains(engine::LogType::Error, TextConstants::BoardPrefabMissing), c.errors > 0);
    }
}

} // namespace
