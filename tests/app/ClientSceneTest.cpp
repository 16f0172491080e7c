/*
 * Loads the client scene into an engine::Player and checks what its container binds, what the
 * first frames do and what reaches the log. The fixture first publishes the fake server's address
 * and key through ClientConfig; Load then builds the scene from the assets and installer fields
 * and hands back its container. The tests resolve objects from that container, change them or step
 * the player, and read the resulting state, with the log capture counting errors throughout. The
 * last test needs no scene: it runs one installer on a bare container to see how a failed start is
 * reported.
 */
#include "app/ClientScene.h"
#include "app/CoroutineHost.h"
#include "app/ModeFlag.h"
#include "app/SceneAssets.h"
#include "app/SceneInstallers.h"
#include "app/TextConstantsApp.h"
#include "battle/BoardView2D.h"
#include "battle/MatchScreen.h"
#include "board/BattleOptions.h"
#include "board/BoardController.h"
#include "board/BoardGridBuilder.h"
#include "board/EquipmentPlacementTable.h"
#include "board/CameraLayerSwitcher.h"
#include "board/LayerUtility.h"
#include "chat/ChatService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "engine/core/Transform.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "foundation/settings/ArgumentTuple.h"
#include "foundation/content/ByteCache.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ContentAddresses.h"
#include "foundation/content/ContentDownloader.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/content/DeferredPrefabSpawner.h"
#include "foundation/content/DiskSpaceInfo.h"
#include "foundation/settings/GraphicsQualitySetting.h"
#include "foundation/content/BundleCatalogue.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/placement/IGroundProbe.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/content/IPrefabInstantiator.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "foundation/placement/IViewGrid.h"
#include "foundation/settings/LaunchOptions.h"
#include "foundation/settings/SoundVolumeSetting.h"
#include "foundation/content/StatusEvents.h"
#include "foundation/placement/TextConstantsPlacement.h"
#include "foundation/text/TextSubstitutionTable.h"
#include "foundation/TypeHandlerRegistry.h"
#include "items/InventoryScreen.h"
#include "net/BattleRequestGate.h"
#include "net/CommandMenuEvents.h"
#include "net/ConnectionFlowController.h"
#include "net/ConnectionSettings.h"
#include "net/ErrorNoticePresenter.h"
#include "net/FilteredTrafficLogger.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/IScreenNavigator.h"
#include "net/MessageDispatcher.h"
#include "net/PlayerSession.h"
#include "net/ServerConnection.h"
#include "net/ServerMessageHandler.h"
#include "net/TrafficLogger.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "ui/screens/BlankPanelScreen.h"
#include "ui/screens/CallbackPanelScreen.h"
#include "ui/panels/ChatPanel.h"
#include "ui/screens/ChatPanelScreen.h"
#include "ui/panels/ChatScreenPanel.h"
#include "ui/dialogs/DialogService.h"
#include "ui/dialogs/DialogSettings.h"
#include "ui/screens/ExclusivePanelScreen1.h"
#include "ui/screens/ExclusivePanelScreen2.h"
#include "ui/screens/ExclusivePanelScreen3.h"
#include "ui/screens/ExclusivePanelScreen4.h"
#include "ui/screens/ExclusivePanelScreen5.h"
#include "ui/screens/ExclusivePanelScreen6.h"
#include "ui/panels/GameParametersPanel.h"
#include "ui/panels/GraphicsSettingsPanel.h"
#include "ui/ports/IScreen.h"
#include "ui/ports/IBoardView.h"
#include "ui/ports/IChatService.h"
#include "ui/ports/IChatWindow.h"
#include "ui/ports/IInputShortcuts.h"
#include "ui/InputShortcutService.h"
#include "ui/screens/InventoryPanelScreen.h"
#include "ui/prefabs/LabelTextureCatalog.h"
#include "ui/panels/LoadingStatusView.h"
#include "ui/screens/LoginPanelScreen.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/MapPanelScreen.h"
#include "ui/screens/MatchPanelScreen.h"
#include "ui/panels/MessagePanel.h"
#include "ui/panels/NoticePopup.h"
#include "ui/screens/PairOverlayScreen.h"
#include "ui/model/PanelRequestSettings.h"
#include "ui/screens/PanelScreenToggle.h"
#include "ui/panels/RecordDetailPanel.h"
#include "ui/panels/ButtonGridMenu.h"
#include "ui/panels/ServerMenuPanel.h"
#include "ui/model/MenuCommandList.h"
#include "ui/panels/ReplyListPanel.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/ScrollListPanel.h"
#include "ui/panels/ServerPanel.h"
#include "ui/screens/ServerPanelScreen.h"
#include "ui/screens/SingleOverlayScreen.h"
#include "ui/screens/SwapPanelScreen.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldActionPanel.h"
#include "ui/panels/WorldHud.h"
#include "ui/screens/WorldPanelScreen.h"
#include "ui/model/WorldSettings.h"
#include "world/AreaFollower.h"
#include "world/CameraRig.h"
#include "world/CellPathFollower.h"
#include "world/CharacterViewFactory.h"
#include "world/ClockLight.h"
#include "world/DayNightCycle.h"
#include "world/IWorldObjectViewFactory.h"
#include "world/IWorldPath.h"
#include "world/MapCellGrid.h"
#include "world/MapCellObjectFactory.h"
#include "world/MinimapCamera.h"
#include "world/PlacementList.h"
#include "world/ModeGauge.h"
#include "world/ModePanel.h"
#include "world/SkyDomeFollower.h"
#include "world/TargetMarker.h"
#include "world/TextConstantsWorld.h"
#include "world/TimedEffectCatalogue.h"
#include "world/TimedEffectFactory.h"
#include "world/ToggleObjectManager.h"
#include "world/UnitCommandController.h"
#include "world/UnitPrefabCatalog.h"
#include "world/WeatherController.h"
#include "world/WorldClock.h"
#include "world/WorldController.h"
#include "world/WorldInput.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectK.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectS.h"
#include "world/WorldObjectW.h"
#include "world/WorldRoutineHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The client scene against a fake game server on loopback, so that the world controller's
// connection at start succeeds; the content addresses lead nowhere, and the first frames end
// before a fetch could fail. The shipped assets are the demo's.
class ClientSceneTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the server can already give its address and
    // key here. For the same reason the assets are built before the data path is set. The
    // configuration has to be current before a test calls Load, because the world controller
    // connects when the scene starts.
    ClientSceneTest()
    {
        engine::Application::SetDataPath(std::filesystem::path(CLIENT_SOURCE_DIR) / "content" / "demo");
        foundation::ClientConfig config;
        config.serverAddress = server.Url();
        config.scramblingKeyText = server.KeyText();
        foundation::ClientConfig::SetCurrent(config);
    }
    // The configuration and the data path are process-wide, so they are reset here to keep one
    // test's server address out of the next. This body runs while the members, the player among
    // them, still exist.
    ~ClientSceneTest() override
    {
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Application::SetDataPath({});
    }

    // Loads the client scene with the given installer fields; the log capture sees the installers.
    engine::Container& Load(app::GameInstaller::Fields fields = {})
    {
        // The addresses go into the assets before AddClientScene receives them.
        assets.contentAddresses.manifestUrl = "http://127.0.0.1:9/manifest";
        assets.contentAddresses.contentBaseUrl = "http://127.0.0.1:9/";
        // Adds a scene on each call, so a test may call Load repeatedly with different fields on
        // the same player; the returned index picks the scene just added. LoadScene leaves the
        // load pending and ApplyPendingLoad carries it out, so the container can be fetched
        // without stepping a frame first.
        const int index = app::AddClientScene(player.scenes(), assets, fields);
        player.scenes().LoadScene(index);
        player.scenes().ApplyPendingLoad();
        engine::Container* container = app::ClientContainer(player.scenes());
        EXPECT_NE(container, nullptr);
        return *container;
    }

    // The text of the captured errors, streamed into failed checks so that a wrong count also
    // shows which messages were logged.
    std::string Errors() const { return ::testing::PrintToString(log.Messages(engine::LogType::Error)); }

    // Members are destroyed in reverse order, so the declaration order matters: the player and its
    // scenes go first, while the log capture, the persistent data and the server they may use
    // still exist.
    support::FakeGameServer server;
    support::ScopedPersistentData data;
    engine::LogCapture log;
    engine::Player player;
    app::SceneAssets assets = app::SceneAssets::Build();
};

// Checks that a type is bound and that it can be built, for the listed types in order. Both checks
// are non-fatal, so one broken binding does not hide the ones after it. The lookup is by type
// alone; a binding that answers to an identifier has to be checked separately.
template<typename... T>
void ExpectResolvable(engine::Container& container)
{
    // The lambda's type parameter cannot be deduced from an argument, which is why the fold below
    // names operator() explicitly. The trace adds the type's name to a failure, since the check
    // itself would just say U.
    auto check = [&]<typename U>() {
        SCOPED_TRACE(typeid(U).name());
        EXPECT_TRUE(container.HasBinding<U>());
        EXPECT_NO_THROW((void)container.Resolve<U>());
    };
    (check.template operator()<T>(), ...);
}

TEST_F(ClientSceneTest, EveryBindingResolvesAndFramesRunWithoutErrors)
{
    // Both values are set to something other than what the scene should choose. After Load they
    // must read 0 and 60, which shows that loading the scene changed them and that they were not
    // already right.
    engine::QualitySettings::SetVSyncCount(1);
    engine::Application::SetTargetFrameRate(30);
    engine::Container& container = Load();

    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The main installer's table A, row by row.
    ExpectResolvable<foundation::ILogSink, net::ServerConnection, world::MapCellObjectFactory,
        world::WorldObjectKSpawner, world::WorldObjectSSpawner, world::WorldObjectWSpawner, world::WorldObjectHSpawner,
        world::WorldObjectMSpawner, world::CharacterViewFactory, world::IWorldObjectViewFactory,
        world::TimedEffectFactory, world::MapCellGrid, net::ServerMessageHandler, world::WorldObjectKMap,
        world::WorldObjectSMap, world::WorldObjectWMap, world::WorldObjectHMap, world::WorldObjectMMap, app::ModeFlag,
        world::UnitCommandController, world::CameraRig, world::WorldInput, world::WeatherController, world::WorldClock,
        world::DayNightCycle, foundation::GraphicsQualitySetting, foundation::SoundVolumeSetting,
        net::ConnectionFlowController, chat::ChatService, foundation::TextSubstitutionTable, net::MessageDispatcher,
        net::ErrorNoticePresenter, app::CoroutineHost, foundation::IByteDownloader, foundation::IRemoteImageLoader,
        foundation::IByteCache, foundation::IViewGrid, net::BattleRequestGate, net::FilteredTrafficLogger,
        net::TrafficLogger, ui::InputShortcutService>(container);
    // The board choice, the launch options and table B.
    ExpectResolvable<ui::IBoardView, foundation::LaunchOptions, ui::ScreenSwitcher, ui::MatchPanelScreen,
        ui::BlankPanelScreen, ui::PairOverlayScreen, ui::WorldPanelScreen, ui::ExclusivePanelScreen1,
        ui::LoginPanelScreen, ui::CallbackPanelScreen, ui::SwapPanelScreen, ui::ExclusivePanelScreen2,
        ui::InventoryPanelScreen, ui::ChatPanelScreen, ui::PanelScreenToggle, ui::ExclusivePanelScreen3,
        ui::SingleOverlayScreen, ui::ExclusivePanelScreen4, ui::MapPanelScreen, ui::ServerPanelScreen,
        ui::ExclusivePanelScreen5, ui::ExclusivePanelScreen6, world::IWorldPath, world::WorldController>(container);
    // The settings assets, the panels and the dialogs, the content downloader and the spawner.
    ExpectResolvable<ui::WorldSettings, ui::LabelTextureCatalog, ui::DialogSettings, ui::PanelRequestSettings,
        ui::LoginScreen, ui::MapPanel, ui::ChatScreenPanel, ui::ChatPanel, ui::WorldHud, ui::GameParametersPanel,
        items::InventoryScreen, battle::MatchScreen, ui::GraphicsSettingsPanel, ui::ReplyListPanel, ui::MessagePanel,
        ui::ServerPanel, ui::ServerMenuPanel, ui::ButtonGridMenu, net::CommandMenuEvents, ui::MenuCommandList,
        ui::ScrollListPanel, ui::WorldActionPanel, ui::TextPanel, ui::RecordDetailPanel,
        ui::LoadingStatusView, ui::TimedFillBar, ui::NoticePopup, ui::DialogService, foundation::IDialogPresenter,
        net::IDialogService, foundation::ContentAddresses, foundation::DiskSpaceInfo, foundation::ContentDownloader,
        foundation::IPrefabSource, foundation::IPrefabInstantiator, foundation::DeferredPrefabSpawner>(container);
    // The world scene's reference objects and registries.
    ExpectResolvable<world::WorldRoutineHost, world::ToggleObjectManager, world::ModeGauge, world::ModePanel,
        world::TargetMarker, world::MinimapCamera, world::SkyDomeFollower, world::ClockLight,
        foundation::TypeHandlerRegistry, world::UnitPrefabCatalog, world::TimedEffectCatalogue,
        foundation::IGroundProbe>(container);

    // Single instances shared by every contract, and the scene's own objects rather than copies.
    EXPECT_EQ(&container.Resolve<ui::DialogSettings>(), &assets.dialogSettings);
    EXPECT_EQ(&container.Resolve<ui::WorldSettings>(), &assets.worldSettings);
    // Comparing addresses proves that both contracts lead to one object. The cast matters: a base
    // class can sit at another address than the whole object, so the concrete side is converted to
    // the interface before the comparison. Two separate instances would pass the resolve checks
    // above but fail here.
    EXPECT_EQ(&container.Resolve<net::INoticePopup>(), static_cast<net::INoticePopup*>(&container.Resolve<ui::NoticePopup>()));
    EXPECT_EQ(&container.Resolve<net::CommandMenuEvents>(),
        static_cast<net::CommandMenuEvents*>(&container.Resolve<ui::ButtonGridMenu>()))
        << "the battle request gate answers the grid menu's events";
    EXPECT_EQ(&container.Resolve<ui::IChatService>(), static_cast<ui::IChatService*>(&container.Resolve<chat::ChatService>()));
    EXPECT_EQ(&container.Resolve<ui::IChatWindow>(), static_cast<ui::IChatWindow*>(&container.Resolve<ui::PanelScreenToggle>()));
    EXPECT_EQ(&container.Resolve<foundation::IViewGrid>(), static_cast<foundation::IViewGrid*>(&container.Resolve<world::MapCellGrid>()));
    EXPECT_EQ(&container.Resolve<foundation::IDialogPresenter>(),
        static_cast<foundation::IDialogPresenter*>(&container.Resolve<ui::DialogService>()));
    // Load was called with default fields, so the flat board is expected;
    // BoardChoiceSetsLaunchFlagZero covers the other choice.
    EXPECT_NE(dynamic_cast<battle::BoardView2D*>(&container.Resolve<ui::IBoardView>()), nullptr);
    // Screens share the IScreen contract, so this lookup needs the identifier to pick one of them.
    EXPECT_EQ(&container.Resolve<ui::IScreen>(TextConstants::WorldScreenId),
        static_cast<ui::IScreen*>(&container.Resolve<ui::WorldPanelScreen>()))
        << "the world camera reads input on the world screen";
    EXPECT_EQ(container.Resolve<app::ModeFlag>().value, 2);
    EXPECT_FALSE(container.Resolve<app::ModeFlag>().IsLowMode());
    // The five anchors answer only to their identifiers.
    EXPECT_EQ(container.TryResolve<world::AreaFollower>(), nullptr);
    // TryResolve answers null where nothing is bound, so a missing anchor fails its own check and
    // prints its identifier while the loop goes on.
    for (std::string_view id : {TextConstants::WorldAnchorId1, TextConstants::WorldAnchorId2, TextConstants::WorldAnchorId3,
             TextConstants::WorldAnchorId4, TextConstants::WorldAnchorId5})
        EXPECT_NE(container.TryResolve<world::AreaFollower>(id), nullptr) << id;
    // Without the board camera host there is no board camera switcher.
    EXPECT_FALSE(container.HasBinding<board::CameraLayerSwitcher>());
    // The points of interest: the shipped list, and for every kind it gives a catalogue prefab
    // that the content's name lists hold.
    const auto& placements = container.Resolve<world::PlacementList>();
    // Without this check an empty list would let the loop below pass without testing anything.
    EXPECT_FALSE(placements.Lines().empty());
    for (const world::PlacementLine& line : placements.Lines()) {
        SCOPED_TRACE(line.second);
        // This has to be fatal because the next line indexes with the value. The sign is tested
        // before the cast, since a negative number would turn into a huge unsigned one. With 3
        // catalogue entries, 0 to 2 pass and 3 stops the test.
        ASSERT_TRUE(line.second >= 0 && static_cast<std::size_t>(line.second) < placements.contentCatalogue.size());
        const world::PlacementPrefabName& named = placements.contentCatalogue[static_cast<std::size_t>(line.second)];
        // IndexOf gives a negative number for a name the bundle does not list, so 0 or more means
        // that the prefab can be found by this name in this bundle.
        EXPECT_GE(foundation::BundleCatalogue::Make(named.bundle, "http://127.0.0.1:9/")->IndexOf(named.name), 0)
            << named.name;
    }

    // The connection's tick is what delivers received messages, so it must be in the tick list.
    const auto tickables = container.ResolveAll<engine::ITickable>();
    // Converted to ITickable so that the pointer can be compared with the entries of the list,
    // which hold that base type.
    auto* connection = static_cast<engine::ITickable*>(&container.Resolve<net::ServerConnection>());
    EXPECT_NE(std::find(tickables.begin(), tickables.end(), connection), tickables.end());

    // The world controller connects and shows the loading screen first.
    ASSERT_TRUE(server.WaitForConnections(1));
    // Five frames at 60 per second are about 0.08 seconds of game time: enough for the loading
    // screen to come up, and still before the world replaces it, so the HUD must be inactive.
    player.StepFrames(5, 1.0f / 60.0f);
    auto& switcher = container.Resolve<ui::ScreenSwitcher>();
    EXPECT_TRUE(switcher.IsShown(&container.Resolve<ui::SingleOverlayScreen>()));
    EXPECT_TRUE(container.Resolve<ui::LoadingStatusView>().gameObject().activeSelf());
    EXPECT_FALSE(container.Resolve<ui::WorldHud>().gameObject().activeSelf());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << Errors();
}

// The world scene as the player meets it: the day and night cycle lights it from the clock, and
// the weather's systems wait hidden with their sounds on the client's mixer until a kind comes.
TEST_F(ClientSceneTest, TheWorldSceneIsLitByTheClockAndItsWeatherIsReal)
{
    // Time is set by hand through the clock, so the results do not depend on the hour at which the
    // test runs.
    engine::Container& container = Load();
    player.StepFrames(2, 1.0f / 60.0f);
    auto& cycle = container.Resolve<world::DayNightCycle>();
    auto& clock = container.Resolve<world::WorldClock>();
    // Fatal, because the checks below dereference these four.
    ASSERT_TRUE(cycle.sunLight && cycle.moonLight && cycle.daySky && cycle.nightSky);
    // No frame is stepped between setting the clock and reading the lights, so the cycle has to
    // react within SetDateTime. At noon the sun is the scene's main light and the day sky is the
    // skybox; at 00:30 the moon and the night sky take over and the sun's intensity is exactly 0.
    clock.SetDateTime({2024, 7, 1, 12, 0, 0});
    EXPECT_EQ(engine::RenderSettings::sun().get(), cycle.sunLight.get());
    EXPECT_EQ(engine::RenderSettings::skybox()->GetColor("_Tint"), cycle.daySky->GetColor("_Tint"));
    EXPECT_GT(cycle.sunLight->intensity(), 0.5f);
    clock.SetDateTime({2024, 7, 1, 0, 30, 0});
    EXPECT_EQ(engine::RenderSettings::sun().get(), cycle.moonLight.get());
    EXPECT_EQ(engine::RenderSettings::skybox()->GetColor("_Tint"), cycle.nightSky->GetColor("_Tint"));
    EXPECT_EQ(cycle.sunLight->intensity(), 0.0f);

    auto& weather = container.Resolve<world::WeatherController>();
    // The kinds are numbered from 1 and the prefab's children from 0, so kind 1 belongs to child 0
    // and kind 3 to child 2. Reordering either side breaks the match.
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<ui::WeatherKind>(number);
        ASSERT_NE(weather.SystemOf(kind), nullptr);
        EXPECT_NE(&weather.SystemOf(kind)->gameObject(), &assets.worldPrefabB->transform().GetChild(number - 1).gameObject())
            << "the scene's copy, not the prefab's";
        ASSERT_NE(weather.SoundOf(kind), nullptr);
        // A sound routed past the master group would not follow the volume set on the client's
        // mixer.
        EXPECT_EQ(weather.SoundOf(kind)->outputAudioMixerGroup(), assets.audioMixer->masterGroup());
        EXPECT_NE(weather.SoundOf(kind)->clip(), nullptr);
    }
    // With 0 as the second argument the override applies in full at once: the emission rate and
    // the playing sound are read before any frame is stepped.
    weather.SetWeatherOverride(ui::WeatherKind::A, 0.0f);
    engine::ParticleSystem& rain = *weather.SystemOf(ui::WeatherKind::A);
    EXPECT_TRUE(rain.gameObject().activeInHierarchy());
    EXPECT_EQ(rain.emission().rateOverTime, 1000.0f);
    EXPECT_TRUE(weather.SoundOf(ui::WeatherKind::A)->isPlaying());
    // Half a second of game time. At 1000 particles per second some 500 would be emitted, but the
    // check asks just for more than none, so it does not depend on lifetimes or rounding.
    player.StepFrames(30, 1.0f / 60.0f);
    EXPECT_GT(rain.particleCount(), 0) << "it rains";
    EXPECT_EQ(cycle.Overcast(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << Errors();
}

// Loads the scene three times with different board fields and checks that the launch flag, the
// kind of board, the camera switcher and the log agree with each other.
TEST_F(ClientSceneTest, BoardChoiceSetsLaunchFlagZero)
{
    struct Case {
        const char* name;
        bool useBoardScene;
        bool prefabAssigned;
        bool flag0;
        size_t errors;
    };
    // Flag 0 needs both the request and the prefab. A prefab without the request is ignored
    // quietly, while a request without the prefab logs one error and falls back to the flat board.
    const Case cases[] = {
        {"off, prefab ignored", false, true, false, 0},
        {"on, prefab missing", true, false, false, 1},
        {"on, prefab assigned", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One capture serves all three loads, so it is emptied first. Otherwise the error of the
        // second case would still be counted in the third, which expects none.
        log.Clear();
        app::GameInstaller::Fields fields;
        fields.useBoardScene = c.useBoardScene;
        // Set in all three cases, so that a board choice that disturbed the other flags would
        // show. Flags 1, 3 and 4 are expected to keep the same values whatever the board is.
        fields.launchFlag2 = true;
        if (c.prefabAssigned)
            fields.boardControllerPrefab = assets.boardControllerPrefab;
        engine::Container& container = Load(fields);
        const auto& options = container.Resolve<foundation::LaunchOptions>();
        EXPECT_EQ(options.Flag0(), c.flag0);
        EXPECT_TRUE(options.Flag1());
        EXPECT_TRUE(options.Flag2());
        EXPECT_FALSE(options.Flag3());
        EXPECT_TRUE(options.Flag4());
        // The board is resolved by its interface and its real class is found by casting. Together
        // with the BoardView2D check further down, exactly one of the two casts must succeed, and
        // flag 0 tells which.
        ui::IBoardView& board = container.Resolve<ui::IBoardView>();
        EXPECT_EQ(dynamic_cast<board::BoardController*>(&board) != nullptr, c.flag0);
        if (auto* controller = dynamic_cast<board::BoardController*>(&board)) {
            // The client's board comes dressed: a model for either grid kind (matching the
            // builder's), the selection marker, the equipment table and the markers' parent.
            EXPECT_TRUE(controller->boardModelPrefabA && controller->boardModelPrefabB);
            // The model and the grid builder must agree on whether rows are offset, or the cells
            // drawn would not lie where the builder puts them.
            EXPECT_EQ(controller->offsetRowModel, controller->gridBuilder->IsOffsetRows());
            EXPECT_TRUE(controller->selectionMarkerPrefab);
            EXPECT_TRUE(controller->prefabCatalog.defaultPrefab && controller->prefabCatalog.extraPrefab);
            EXPECT_TRUE(controller->equipmentTable && controller->equipmentTable->defaultPrefab);
            EXPECT_TRUE(controller->markerParent);
        }
        EXPECT_EQ(dynamic_cast<battle::BoardView2D*>(&board) != nullptr, !c.flag0);
        // The three-dimensional board brings its camera switcher.
        EXPECT_EQ(container.HasBinding<board::CameraLayerSwitcher>(), c.flag0);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.errors) << Errors();
        // The count alone would accept some other error, so the message is checked too, and it
        // must be absent in the cases that expect no error.
        EXPECT_EQ(log.Contains(engine::LogType::Error, TextConstants::BoardPrefabMissing), c.errors > 0);
    }
}

// While the board runs only the board camera draws the board: the world camera is off, and once
// the board has been shown it never draws the board layer again. The rig's overlay camera clears
// the screen to the sky behind the board; the minimap never shows the board.
TEST_F(ClientSceneTest, TheBoardCameraTakesTheScreenWhileTheBoardRuns)
{
    // Both fields are needed to get the three-dimensional board; with just the first, the
    // BoardController resolved below would not be there.
    app::GameInstaller::Fields fields;
    fields.useBoardScene = true;
    fields.boardControllerPrefab = assets.boardControllerPrefab;
    engine::Container& container = Load(fields);
    player.StepFrames(2, 1.0f / 60.0f);
    auto& board = container.Resolve<board::BoardController>();
    auto& rig = container.Resolve<world::CameraRig>();
    // The world camera sits on the rig's own object, whereas the overlay camera is found by
    // searching the rig's hierarchy.
    auto* worldCamera = rig.GetComponent<engine::Camera>();
    ASSERT_TRUE(worldCamera && board.BoardCamera);
    auto& switcher = container.Resolve<board::CameraLayerSwitcher>();
    EXPECT_FALSE(switcher.enabled());
    EXPECT_TRUE(worldCamera->enabled());
    // The argument asks for inactive objects as well. The result includes the rig's own camera, so
    // two entries mean the world camera and one other, and the line that picks the overlay works
    // for either order.
    const auto rigCameras = rig.GetComponentsInChildren<engine::Camera>(true);
    ASSERT_EQ(rigCameras.size(), 2u);
    engine::Camera* overlay = rigCameras[0] == worldCamera ? rigCameras[1] : rigCameras[0];
    EXPECT_FALSE(overlay->enabled()) << "not needed before the first battle";
    auto* minimap = container.Resolve<world::MinimapCamera>().GetComponent<engine::Camera>();
    ASSERT_TRUE(minimap);
    // A culling mask has one bit per layer, so a zero result means that the camera does not draw
    // the board layer, whatever else it draws.
    EXPECT_EQ(minimap->cullingMask() & board::LayerUtility::BoardLayerMask, 0);

    board.SetVisible(true);
    // The switcher changes the cameras during a frame, so the states are read after a step and not
    // directly after SetVisible.
    player.Step(1.0f / 60.0f);
    EXPECT_TRUE(switcher.IsActive());
    EXPECT_EQ(switcher.WorldCamera(), worldCamera);
    EXPECT_FALSE(worldCamera->enabled());
    // The layer is taken out of the mask even though the camera is off, which is why the world
    // camera can be enabled again later without drawing the board.
    EXPECT_EQ(worldCamera->cullingMask() & board::LayerUtility::BoardLayerMask, 0);
    EXPECT_TRUE(board.BoardCamera->enabled());
    // Equality, not a bit test: the board camera must draw the board layer and nothing besides.
    EXPECT_EQ(board.BoardCamera->cullingMask(), board::LayerUtility::BoardLayerMask);
    // Clearing depth alone keeps the colours already on the screen, so the sky drawn by the
    // overlay camera stays visible behind the board.
    EXPECT_EQ(board.BoardCamera->clearFlags(), engine::CameraClearFlags::Depth);
    // What is drawn first clears to the sky: the overlay camera, under the board camera.
    EXPECT_EQ(switcher.OverlayCamera(), overlay);
    // The cameras come in drawing order, so the first entry must be the overlay. A lower depth is
    // drawn earlier, which the comparison with the board camera confirms.
    const auto drawn = engine::Camera::allCameras();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), overlay);
    EXPECT_EQ(overlay->clearFlags(), engine::CameraClearFlags::Skybox);
    EXPECT_EQ(overlay->cullingMask() & board::LayerUtility::BoardLayerMask, 0);
    EXPECT_LT(overlay->depth(), board.BoardCamera->depth());
    EXPECT_EQ(minimap->cullingMask() & board::LayerUtility::BoardLayerMask, 0);

    // Hiding the board reverses the switch after one more step, except for two things that stay:
    // the world camera's mask without the board layer, and the enabled overlay camera.
    board.SetVisible(false);
    player.Step(1.0f / 60.0f);
    EXPECT_FALSE(switcher.IsActive());
    EXPECT_TRUE(worldCamera->enabled());
    EXPECT_EQ(worldCamera->cullingMask() & board::LayerUtility::BoardLayerMask, 0);
    EXPECT_FALSE(board.BoardCamera->enabled());
    // The overlay camera stays on, drawn before the world camera, which clears over it.
    EXPECT_TRUE(overlay->enabled());
    // The world camera draws later and clears more than depth, so it covers the overlay's picture.
    // If it cleared depth alone, the overlay's sky would remain wherever the world camera draws
    // nothing.
    EXPECT_LT(overlay->depth(), worldCamera->depth());
    EXPECT_NE(worldCamera->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << Errors();
}

TEST_F(ClientSceneTest, TheSilentLogSinkDiscardsEverything)
{
    engine::Container& container = Load();
    // The sink is reached through the container, so this tests the binding the client really uses.
    // The capture sees engine log messages, so text forwarded at one of the three severities below
    // would be found.
    container.Resolve<foundation::ILogSink>().Log("not shown anywhere");
    for (auto type : {engine::LogType::Info, engine::LogType::Warning, engine::LogType::Error})
        EXPECT_FALSE(log.Contains(type, "not shown anywhere"));
}

// Services that only listen are made with the container: nothing here asks for them, so a
// binding that waits to be asked for would leave the message and the announcement unheard.
TEST_F(ClientSceneTest, ListeningServicesStartWithTheContainer)
{
    // The returned container is deliberately unused: resolving something from it could create the
    // listeners and hide the fault this test looks for.
    Load();
    // Latest() below needs a connection to send on, so the test stops here if none arrived.
    ASSERT_TRUE(server.WaitForConnections(1));
    player.StepFrames(2, 1.0f / 60.0f);

    // The message dispatcher logs a failed reply that has something to say.
    const std::string failed = R"({"type":"inventory","status":"declined","text":"heard from the start"})";
    // The buffer is static and may already hold lines, so the search starts after the ones present
    // now. With 12 lines before the send, it looks from index 12 on.
    const std::size_t before = foundation::DebugLogBuffer::Lines().size();
    server.Latest()->Send(failed);
    // The reply crosses a real socket, so the number of frames until it arrives is not fixed.
    // PumpUntil keeps stepping the player until the line turns up or it gives up, and returns
    // which of the two happened.
    const bool logged = support::PumpUntil([&] { player.Step(1.0f / 60.0f); }, [&] {
        const auto& lines = foundation::DebugLogBuffer::Lines();
        return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
            [&](const std::string& line) { return line.find(failed) != std::string::npos; });
    });
    EXPECT_TRUE(logged);

    // The deferred prefab spawner answers the end of the download (this scene downloaded
    // nothing, so it reports the prefab missing).
    log.Clear();
    // Raised directly, with no download and no frame step, so the spawner must already be
    // subscribed and must answer within this call. The log was cleared just before, so the message
    // cannot come from the scene's start.
    foundation::StatusEvents::RaiseAllLoaded();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::DeferredPrefabMissingLog)) << Errors();
}

// The spawner takes its collaborators in its constructor: without the content downloader the
// container's start names what is missing, and there is no spawner that never spawns.
TEST(PrefabSpawnerInstaller, WithoutTheContentDownloaderTheStartNamesIt)
{
    engine::Player player;
    engine::Container container;
    // No other installer runs, so the spawner is bound but the downloader it needs is not.
    app::PrefabSpawnerInstaller().InstallBindings(container);
    engine::LogCapture log;
    // The start reports the missing collaborator as a logged error and does not throw. The capture
    // is created before this call so that the message is seen.
    container.Initialize();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ContentDownloader"));
    // Asking for the spawner afterwards throws, so a caller cannot receive a half-built one.
    EXPECT_THROW(container.Resolve<foundation::DeferredPrefabSpawner>(), engine::ResolveError);
}

} // namespace
