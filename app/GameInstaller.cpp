/*
 * Registers the client scene's services, board, launch options and screens with the dependency
 * container. Most entries are recipes: a factory lambda stored under a type, which resolves its
 * own collaborators when it runs. Several factories ask for types bound by a later step, such as
 * the player session or the screen navigator, so nothing may be resolved until InstallBindings has
 * run to its end. The scene's prefabs, objects and flags come in through m_fields. The choice of
 * board made along the way decides what the launch options report and whether the camera handover
 * is bound.
 */
#include "app/GameInstaller.h"

#include "app/BoardBundlePrefabs.h"
#include "app/BoardCameraHandover.h"
#include "app/ClientSceneWiring.h"
#include "app/CoroutineHost.h"
#include "app/ModeFlag.h"
#include "app/ScreenBindings.h"
#include "app/TextConstantsApp.h"
#include "app/WorldCoreBindings.h"
#include "app/WorldObjectBindings.h"
#include "battle/BoardView2D.h"
#include "board/BattleOptions.h"
#include "board/BoardController.h"
#include "world/CharacterViewFactory.h"
#include "world/TimedEffectFactory.h"
#include "board/CameraLayerSwitcher.h"
#include "chat/ChatService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "foundation/settings/ArgumentTuple.h"
#include "foundation/content/ByteCache.h"
#include "foundation/content/ByteDownloader.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ContentDownloader.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/settings/GraphicsQualitySetting.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/IScreenChanges.h"
#include "foundation/settings/LaunchOptions.h"
#include "foundation/content/RemoteImageLoader.h"
#include "foundation/settings/SoundVolumeSetting.h"
#include "foundation/text/TextSubstitutionTable.h"
#include "net/BattleRequestGate.h"
#include "net/CommandMenuEvents.h"
#include "net/ConnectionFlowController.h"
#include "net/ConnectionSettings.h"
#include "net/ErrorNoticePresenter.h"
#include "net/FilteredTrafficLogger.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/MessageDispatcher.h"
#include "net/PlayerSession.h"
#include "net/ServerConnection.h"
#include "net/TrafficLogger.h"
#include "ui/screens/CallbackPanelScreen.h"
#include "ui/prefabs/ContentMapPictures.h"
#include "ui/ports/IChatService.h"
#include "ui/ports/IInputShortcuts.h"
#include "ui/ports/IMapPictureSource.h"
#include "ui/InputShortcutService.h"
#include "ui/screens/MatchPanelScreen.h"
#include "ui/screens/ScreenChangeRelay.h"
#include "ui/screens/ScreenNavigator.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/screens/WorldPanelScreen.h"
#include "world/CameraRig.h"
#include "world/UnitCommandController.h"

#include <memory>

namespace app {

using engine::Container;

void GameInstaller::InstallBindings(Container& container)
{
    // Vertical sync is switched off so that the pacing comes from the target set next: 60 frames a
    // second, about 16.7 ms each.
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
    BindServices(container);
    // The board is bound while this call's argument is evaluated, so its result is known before
    // the launch options are built from it.
    BindLaunchOptions(container, BindOptionalInstance(container));
    BindShellServices(container);
    BindScreens(container);
}

void GameInstaller::BindServices(Container& container)
{
    container.Bind<foundation::ILogSink>().To<foundation::SilentLogSink>().AsSingle();
    // Its per-frame tick delivers the received messages on the main thread.
    container.BindInterfacesAndSelfTo<net::ServerConnection>()
        .FromMethod([](Container& c) { return std::make_unique<net::ServerConnection>(c.Resolve<foundation::ILogSink>()); })
        .AsSingle();
    BindMapCellObjectFactory(container);
    BindWorldObjectSpawners(container);
    BindCharacterViewFactory(container);
    BindWorldObjectViewFactory(container);
    BindTimedEffectFactory(container);
    BindMapCellGrid(container);
    BindPlacementList(container);
    BindServerMessageHandler(container, m_fields.messageHandlerPrefab);
    BindPlacementMaps(container);
    container.Bind<ModeFlag>().AsSingle();
    BindUnitCommandController(container);
    BindCameraRig(container, m_fields.cameraRigPrefab);
    BindWorldPrefabComponents(container, m_fields.worldPrefabA, m_fields.worldPrefabB);
    BindWorldClock(container, m_fields.clockHost);
    BindDayNightCycle(container, m_fields.dayNightHost);
    // The conditional keeps an unassigned host from being dereferenced; the binding is then given
    // a null object. The sound volume binding below does the same.
    container.Bind<foundation::GraphicsQualitySetting>()
        .FromComponentOn(m_fields.graphicsQualityHost ? &m_fields.graphicsQualityHost->gameObject() : nullptr)
        .AsSingle();
    container.Bind<foundation::SoundVolumeSetting>()
        .FromComponentOn(m_fields.soundVolumeHost ? &m_fields.soundVolumeHost->gameObject() : nullptr)
        .AsSingle();
    // The session, the argument tuple and the navigator resolved here are bound only later, in
    // BindShellServices and BindScreens. That works because the lambda runs on resolve, not during
    // this call.
    container.Bind<net::ConnectionFlowController>()
        .FromMethod([](Container& c) {
            return std::make_unique<net::ConnectionFlowController>(c.Resolve<net::ServerConnection>(),
                c.Resolve<net::IScreenNavigator>(), c.Resolve<ui::CallbackPanelScreen>(),
                c.Resolve<world::UnitCommandController>(), c.Resolve<net::IDialogService>(),
                c.Resolve<net::PlayerSession>(), c.Resolve<foundation::ArgumentTuple>(),
                c.Resolve<foundation::TextSubstitutionTable>(), c.Resolve<net::ConnectionSettings>(),
                engine::Ref<engine::Behaviour>(&c.Resolve<CoroutineHost>()));
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<chat::ChatService, ui::IChatService>()
        .FromMethod([](Container& c) {
            return std::make_unique<chat::ChatService>(c.Resolve<net::ServerConnection>(), c.Resolve<net::PlayerSession>());
        })
        .AsSingle();
    container.Bind<foundation::TextSubstitutionTable>().AsSingle();
    // Being made without a request, this entry also pulls in what it resolves: the connection, the
    // substitution table, the error presenter and, when there is one, the request gate. A binding
    // missing for one of these shows up at start rather than at first use.
    container.Bind<net::MessageDispatcher>()
        .FromMethod([](Container& c) {
            // The gate alone is asked for with TryResolve, so it is the one optional collaborator
            // of the four.
            return std::make_unique<net::MessageDispatcher>(c.Resolve<net::ServerConnection>(),
                c.Resolve<foundation::TextSubstitutionTable>(), c.Resolve<net::ErrorNoticePresenter>(),
                c.TryResolve<net::BattleRequestGate>());
        })
        .AsSingle()
        // Nothing asks for it: it listens to the connection from the start.
        .NonLazy();
    container.Bind<net::ErrorNoticePresenter>()
        .FromMethod([](Container& c) {
            return std::make_unique<net::ErrorNoticePresenter>(c.Resolve<net::INoticePopup>(),
                c.Resolve<foundation::IDialogPresenter>(), c.Resolve<foundation::TextSubstitutionTable>());
        })
        .AsSingle();
    // One host serves the connection flow controller, the byte downloader and the image loader, so
    // their coroutines depend on the same game object staying alive.
    container.Bind<CoroutineHost>().FromNewComponentOnNewGameObject().AsSingle();
    // The lambda spells out its return type because the entry is for the interface: without it the
    // lambda would return a pointer to the concrete class. The other bindings to interfaces made
    // by a lambda do likewise.
    container.Bind<foundation::IByteDownloader>()
        .FromMethod([](Container& c) -> std::unique_ptr<foundation::IByteDownloader> {
            return std::make_unique<foundation::ByteDownloader>(
                engine::Ref<engine::Behaviour>(&c.Resolve<CoroutineHost>()), c.Resolve<foundation::IByteCache>());
        })
        .AsSingle();
    container.Bind<foundation::IRemoteImageLoader>()
        .FromMethod([](Container& c) -> std::unique_ptr<foundation::IRemoteImageLoader> {
            return std::make_unique<foundation::RemoteImageLoader>(engine::Ref<engine::Behaviour>(&c.Resolve<CoroutineHost>()));
        })
        .AsSingle();
    container.Bind<foundation::IByteCache>().To<foundation::ByteCache>().AsSingle();
    BindViewGrid(container);
    // The configuration is read when the gate is made, so it must be in place by then; a
    // configuration set after that does not reach the messages handed over here.
    container.Bind<net::BattleRequestGate>()
        .FromMethod([](Container& c) {
            return std::make_unique<net::BattleRequestGate>(c.Resolve<net::ServerConnection>(),
                c.Resolve<net::CommandMenuEvents>(), c.Resolve<net::IScreenNavigator>(),
                net::BattleRequestGate::MessagesFromConfig(foundation::ClientConfig::Current()));
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<net::FilteredTrafficLogger>()
        .FromMethod([](Container& c) { return std::make_unique<net::FilteredTrafficLogger>(c.Resolve<net::ServerConnection>()); })
        .AsSingle();
    // The inner lambda keeps a reference to the container, so the container has to outlive the
    // logger.
    container.BindInterfacesAndSelfTo<net::TrafficLogger>()
        .FromMethod([](Container& c) {
            // The gate is looked up when the first battle line is written, not when logging starts.
            return std::make_unique<net::TrafficLogger>(c.Resolve<net::ServerConnection>(),
                [&c]() -> net::BattleRequestGate& { return c.Resolve<net::BattleRequestGate>(); },
                c.Resolve<net::PlayerSession>());
        })
        .AsSingle();
    // World clicks come from the world screen and the battle screen.
    container.BindInterfacesAndSelfTo<ui::InputShortcutService, ui::IInputShortcuts>()
        .FromMethod([](Container& c) {
            return std::make_unique<ui::InputShortcutService>(
                c.Resolve<ui::ScreenSwitcher>(), c.Resolve<ui::WorldPanelScreen>(), c.Resolve<ui::MatchPanelScreen>());
        })
        .AsSingle();
}

// Either way ui::IBoardView is bound exactly once, so its users need not know which board runs.
// Selected with a prefab: the board controller, result true. Selected without one: an error is
// logged, flat board, result false. Not selected: flat board, result false, nothing logged.
bool GameInstaller::BindOptionalInstance(Container& container)
{
    if (m_fields.useBoardScene && m_fields.boardControllerPrefab) {
        container.BindInterfacesAndSelfTo<board::BoardController, ui::IBoardView, ui::IBoardResetHook>()
            .FromComponentInNewPrefab(m_fields.boardControllerPrefab)
            .AsSingle();
        // Bound inside this branch because its factory resolves the board controller, which has no
        // binding when the flat board is used.
        container.BindInterfacesAndSelfTo<BoardBundlePrefabs>()
            .FromMethod([](Container& c) {
                return std::make_unique<BoardBundlePrefabs>(
                    c.Resolve<foundation::IPrefabSource>(), c.Resolve<board::BoardController>());
            })
            .AsSingle();
        return true;
    }
    if (m_fields.useBoardScene)
        engine::Debug::LogError(TextConstants::BoardPrefabMissing);
    BindFallbackBoardView(container);
    return false;
}

void GameInstaller::BindFallbackBoardView(Container& container)
{
    container.BindInterfacesAndSelfTo<battle::BoardView2D, ui::IBoardView>()
        .FromComponentInNewPrefab(m_fields.boardViewPrefab, m_fields.interfaceRoot)
        .AsSingle();
}

// Takes the outcome of the board choice rather than the scene's wish: with useBoardScene set but
// no prefab, flag0 is false. The other four flags are passed on unchanged.
void GameInstaller::BindLaunchOptions(Container& container, bool boardScene)
{
    foundation::LaunchOptions::Flags flags;
    flags.flag0 = boardScene;
    flags.flag1 = m_fields.launchFlag1;
    flags.flag2 = m_fields.launchFlag2;
    flags.flag3 = m_fields.launchFlag3;
    flags.flag4 = m_fields.launchFlag4;
    // The flags are captured by value, since the local variable is gone by the time the factory
    // runs.
    container.Bind<foundation::LaunchOptions>()
        .FromMethod([flags](Container&) { return std::make_unique<foundation::LaunchOptions>(flags); })
        .AsSingle();
    // The switcher depends on the host alone, so it is bound with the flat board too.
    if (m_fields.boardCameraHost) {
        container.BindInterfacesAndSelfTo<board::CameraLayerSwitcher>()
            .FromComponentOn(&m_fields.boardCameraHost->gameObject())
            .AsSingle();
    }
    // Both conditions are needed: the factory resolves the switcher, bound only with a host, and
    // the board controller, bound only when boardScene is true.
    if (m_fields.boardCameraHost && boardScene) {
        // The world is seen through the camera rig's camera until the board runs.
        container.BindInterfacesAndSelfTo<BoardCameraHandover>()
            .FromMethod([](Container& c) {
                return std::make_unique<BoardCameraHandover>(c.Resolve<board::CameraLayerSwitcher>(),
                    c.Resolve<board::BoardController>(), c.Resolve<world::CameraRig>());
            })
            .AsSingle();
    }
}

void GameInstaller::BindShellServices(Container& container)
{
    container.Bind<net::PlayerSession>().AsSingle();
    container.Bind<foundation::ArgumentTuple>().AsSingle();
    container.BindInterfacesAndSelfTo<board::BattleOptions, ui::IBattleOptions>().AsSingle();
    container.Bind<ui::IMapPictureSource>()
        .FromMethod([](Container& c) -> std::unique_ptr<ui::IMapPictureSource> {
            return std::make_unique<ui::ContentMapPictures>(c.Resolve<foundation::ContentDownloader>());
        })
        .AsSingle();
    // Built on the same single ScreenSwitcher that the navigator drives, so the changes it relays
    // are those of the screens really shown.
    container.Bind<foundation::IScreenChanges>()
        .FromMethod([](Container& c) -> std::unique_ptr<foundation::IScreenChanges> {
            return std::make_unique<ui::ScreenChangeRelay>(
                c.Resolve<ui::ScreenSwitcher>(), ui::ScreenChangeRelay::ScreensOfType<ui::WorldPanelScreen>());
        })
        .AsSingle();
}

void GameInstaller::BindScreens(Container& container)
{
    container.Bind<ui::ScreenSwitcher>().AsSingle();
    container.Bind<ui::ScreenNavigator>()
        .FromMethod([](Container& c) { return std::make_unique<ui::ScreenNavigator>(c.Resolve<ui::ScreenSwitcher>()); })
        .AsSingle();
    // Hands out a reference to the navigator bound above instead of making another, so both types
    // lead to one object that the container owns once. A factory with make_unique here would give
    // the protocol layer a navigator of its own.
    container.Bind<net::IScreenNavigator>()
        .FromMethodRef([](Container& c) -> net::IScreenNavigator& { return c.Resolve<ui::ScreenNavigator>(); })
        .AsSingle();
    // Links the panels and screens before the world controller shows the first screen.
    container.BindInterfacesAndSelfTo<ClientSceneWiring>()
        .FromMethod([](Container& c) { return std::make_unique<ClientSceneWiring>(c); })
        .AsSingle();
    BindPanelScreens(container);
    BindWorldPath(container);
    BindWorldController(container);
}

} // namespace app
